#!/usr/bin/env python3
"""Checks that every #include "..." in the project's C++ files goes the way the
layers allow, and names a file that exists.

Usage: tools/check_layers.py [ROOT]   (default: the project this script is in)

Each file belongs to the first layer in LAYERS whose folder pattern matches the
file's own folder; an include is found beside the including file first, then
from the project root, as the compiler finds it. Exit status 0 when every edge
is allowed, 1 otherwise, with one line per fault: FILE:LINE: what is wrong.
"""

import os
import re
import sys

# The folders whose C++ files are read.
SCANNED = ["machine", "image", "game", "art", "tools", "tests", "bench", "fuzz"]

# Names standing for several layers in the table below.
GROUPS = {
    "PRODUCT": "core host_support host_kit video headless sdl web image game desktop page",
    "TOOLS": "art gif_writer make_art",
}

# layer         its files' folder      may include, besides its own folder
# (a folder pattern's * is one folder, ** any number of them, none included;
# "own folder" is the part of the pattern before **: tests/X for tests/X/a/b)
LAYERS = """
core            machine                -
host_support    machine/host_support   core
host_kit        machine/host_kit       core host_support
video           machine/video          core host_support host_kit
headless        machine/headless       core host_support
sdl             machine/sdl            core host_support
web             machine/web            core host_support
image           image                  core
game            game                   core image
desktop         game/desktop           core host_support host_kit video headless sdl web image game
page            game/web               core host_support host_kit video headless sdl web image game
art             art                    -
gif_writer      tools/gif_writer       -
make_art        tools/make_art         art gif_writer
test_support    tests/support          PRODUCT TOOLS
tests           tests/*/**             PRODUCT TOOLS test_support
bench           bench/*/**             PRODUCT TOOLS test_support
fuzz            fuzz                   PRODUCT TOOLS test_support
"""

# Layers whose code reaches the platform only through the machine's operations:
# a call on the machine's host there goes around them.
NO_HOST_CALLS = {"game"}
HOST_CALL = re.compile(r"\.host\s*\.")

CPP_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


class Layer:
    def __init__(self, name, pattern, allowed):
        self.name = name
        self.parts = pattern.split("/")
        self.allowed = allowed

    def own_folder(self, folder):
        """The folder a file of this layer counts as its own, or None when
        the file's folder does not match the pattern."""
        parts = folder.split("/") if folder else []
        own = []
        for i, part in enumerate(self.parts):
            if part == "**":
                return "/".join(own) if i == len(self.parts) - 1 else None
            if i >= len(parts) or (part != "*" and part != parts[i]):
                return None
            own.append(parts[i])
        return "/".join(own) if len(parts) == len(self.parts) else None


def read_layers():
    layers = []
    for line in LAYERS.strip().splitlines():
        name, pattern, *allowed = line.split()
        names = []
        for word in allowed:
            if word != "-":
                names += GROUPS.get(word, word).split()
        layers.append(Layer(name, pattern, set(names)))
    return layers


def place(layers, path):
    """The layer and own folder of a file (relative path), or (None, None)."""
    folder = os.path.dirname(path)
    for layer in layers:
        own = layer.own_folder(folder)
        if own is not None:
            return layer, own
    return None, None


def source_files(root):
    for top in SCANNED:
        for folder, subfolders, files in os.walk(os.path.join(root, top)):
            subfolders[:] = sorted(d for d in subfolders if not d.startswith("."))
            for name in sorted(files):
                if name.endswith(CPP_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def resolve(root, path, included):
    """The included file as a path relative to root, or None if there is none."""
    for base in (os.path.dirname(path), ""):
        candidate = os.path.normpath(os.path.join(base, included)).replace(os.sep, "/")
        if not candidate.startswith("../") and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def check(root):
    """Returns the faults found under root, one line each."""
    layers = read_layers()
    faults = []
    for path in source_files(root):
        layer, own = place(layers, path)
        if layer is None:
            faults.append(f"{path}:1: no layer for files in {os.path.dirname(path)}/")
            continue
        with open(os.path.join(root, path), encoding="utf-8") as text:
            for number, line in enumerate(text, 1):
                if layer.name in NO_HOST_CALLS and HOST_CALL.search(line.split("//")[0]):
                    faults.append(f"{path}:{number}: {layer.name} code calls the host; "
                                  "use the machine's operation instead")
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = match.group(1)
                target = resolve(root, path, included)
                where = f"{path}:{number}"
                if target is None:
                    faults.append(f'{where}: "{included}" names no file')
                    continue
                target_layer, target_own = place(layers, target)
                if target_layer is layer and target_own == own:
                    continue
                if target_layer is not None and target_layer.name in layer.allowed:
                    continue
                target_name = target_layer.name if target_layer else "no layer"
                faults.append(
                    f'{where}: {own} ({layer.name}) -> {target_own or target} ({target_name}): '
                    f'"{included}" is not allowed'
                )
    return faults


def main(argv):
    if len(argv) > 2 or (len(argv) == 2 and argv[1].startswith("-")):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    root = os.path.abspath(argv[1] if len(argv) == 2 else os.path.join(os.path.dirname(__file__), ".."))
    faults = check(root)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"check_layers: {len(faults)} include(s) against the layers", file=sys.stderr)
        return 1
    print(f"check_layers: every include in {root} follows the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
