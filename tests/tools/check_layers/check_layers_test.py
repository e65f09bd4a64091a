#!/usr/bin/env python3
"""The include check on the project's own tree, and on small planted trees
that each hold one include of interest.

Usage: check_layers_test.py PROJECT_ROOT
"""

import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else ".")
SCRIPT = os.path.join(ROOT, "tools", "check_layers.py")

# A clean tree: one header in each layer's folder, each including what it may.
CLEAN_TREE = {
    "machine/screen.h": "",
    "machine/host_support/frame_pacer.h": '#include "machine/screen.h"\n',
    "machine/host_kit/script.h": '#include "machine/screen.h"\n#include "machine/host_support/frame_pacer.h"\n',
    "machine/video/video_file.h": '#include "machine/host_kit/script.h"\n',
    "machine/sdl/window.h": '#include "machine/screen.h"\n#include "machine/host_support/frame_pacer.h"\n',
    "machine/web/web_host.h": '#include "machine/host_support/frame_pacer.h"\n',
    "machine/headless/headless_host.h": '#include "machine/host_support/frame_pacer.h"\n',
    "image/load_gif.h": '#include "machine/screen.h"\n',
    "game/frame_loop.h": '#include "image/load_gif.h"\n',
    "game/desktop/main.cpp": ('#include "machine/sdl/window.h"\n#include "game/frame_loop.h"\n'
                              '#include "machine/video/video_file.h"\n'),
    "game/web/main.cpp": '#include "machine/web/web_host.h"\n',
    "art/canvas.h": "",
    "tools/gif_writer/gif_encoder.h": "",
    "tools/make_art/main.cpp": '#include "art/canvas.h"\n#include "tools/gif_writer/gif_encoder.h"\n',
    "tests/support/temp_folder.h": '#include "machine/screen.h"\n',
    "tests/machine/keys.h": "",
    "tests/machine/sdl/window_test.cpp": '#include "tests/machine/keys.h"\n#include "../keys.h"\n',
    "tests/game/soak/soak.cpp": '#include "tests/support/temp_folder.h"\n#include "game/frame_loop.h"\n',
    "bench/game/bench.cpp": '#include "tests/support/temp_folder.h"\n',
    "fuzz/quiet_host.h": "",
    "fuzz/target.cpp": '#include "quiet_host.h"\n#include "image/load_gif.h"\n',
}

# path, its text, and the fault expected (None: the tree stays clean).
CASES = [
    ("machine/sdl/keys.cpp", '#include "machine/web/web_host.h"\n',
     'machine/sdl/keys.cpp:1: machine/sdl (sdl) -> machine/web (web): "machine/web/web_host.h"'),
    ("machine/font.cpp", '// a font\n#include "machine/host_kit/script.h"\n',
     'machine/font.cpp:2: machine (core) -> machine/host_kit (host_kit)'),
    # The video library is of the host kit's tier: no binding, no game.
    ("machine/video/capture.cpp", '#include "machine/sdl/window.h"\n',
     'machine/video/capture.cpp:1: machine/video (video) -> machine/sdl (sdl)'),
    ("machine/video/frames.cpp", '#include "game/frame_loop.h"\n',
     'machine/video/frames.cpp:1: machine/video (video) -> game (game)'),
    # A binding uses the machine core and the host support only.
    ("machine/sdl/shot.cpp", '#include "machine/host_kit/script.h"\n',
     'machine/sdl/shot.cpp:1: machine/sdl (sdl) -> machine/host_kit (host_kit)'),
    ("machine/headless/feed.cpp", '#include "machine/host_kit/script.h"\n',
     'machine/headless/feed.cpp:1: machine/headless (headless) -> machine/host_kit (host_kit)'),
    # The host support stands between the core and the bindings: the core and
    # the game never see it, and it sees no binding.
    ("machine/keyboard.cpp", '#include "machine/host_support/frame_pacer.h"\n',
     'machine/keyboard.cpp:1: machine (core) -> machine/host_support (host_support)'),
    ("game/set_up.cpp", '#include "machine/host_support/frame_pacer.h"\n',
     'game/set_up.cpp:1: game (game) -> machine/host_support (host_support)'),
    ("machine/host_support/pace.cpp", '#include "machine/sdl/window.h"\n',
     'machine/host_support/pace.cpp:1: machine/host_support (host_support) -> machine/sdl (sdl)'),
    ("machine/web/pace.cpp", '#include "machine/video/video_file.h"\n',
     'machine/web/pace.cpp:1: machine/web (web) -> machine/video (video)'),
    ("machine/headless/render.cpp", '#include "machine/video/video_file.h"\n',
     'machine/headless/render.cpp:1: machine/headless (headless) -> machine/video (video)'),
    ("game/bombs.cpp", '#include "machine/video/video_file.h"\n',
     'game/bombs.cpp:1: game (game) -> machine/video (video)'),
    ("image/show.cpp", '#include "game/frame_loop.h"\n', "image/show.cpp:1: image (image) -> game (game)"),
    ("game/hits.cpp", '#include "machine/sdl/window.h"\n', "game/hits.cpp:1: game (game) -> machine/sdl (sdl)"),
    ("game/hits.cpp", "void Hit(Machine& machine) {\n  machine.host.Pause(16667);\n}\n",
     "game/hits.cpp:2: game code calls the host"),
    ("game/web/page.cpp", '#include "game/desktop/main.cpp"\n', "game/web/page.cpp:1: game/web (page) -> game/desktop"),
    ("art/bomb.cpp", '#include "machine/screen.h"\n', "art/bomb.cpp:1: art (art) -> machine (core)"),
    ("tests/image/a_test.cpp", '#include "tests/machine/keys.h"\n',
     "tests/image/a_test.cpp:1: tests/image (tests) -> tests/machine (tests)"),
    ("tests/support/b.h", '#include "tests/machine/keys.h"\n', "tests/support/b.h:1: tests/support (test_support) -> tests/machine"),
    ("image/gone.cpp", '#include "image/missing.h"\n', 'image/gone.cpp:1: "image/missing.h" names no file'),
    ("machine/oddity/thing.h", "", "machine/oddity/thing.h:1: no layer for files in machine/oddity/"),
    # Allowed: the test folder's own files below it, and the same folder by a relative path.
    ("tests/game/soak/deep/helper_test.cpp", '#include "../soak.cpp"\n#include "tests/game/soak/soak.cpp"\n', None),
    ("game/desktop/command_line.cpp", '#include "main.cpp"\n#include <SDL.h>\n', None),
]


def plant(folder, files):
    for path, text in files.items():
        full = os.path.join(folder, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)


def run_check(root):
    return subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True, check=False)


class CheckLayers(unittest.TestCase):
    def test_project_tree_follows_the_layers(self):
        result = run_check(ROOT)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_planted_trees(self):
        for path, text, fault in CASES:
            with self.subTest(path=path), tempfile.TemporaryDirectory() as folder:
                plant(folder, CLEAN_TREE)
                plant(folder, {path: text})
                result = run_check(folder)
                if fault is None:
                    self.assertEqual(result.returncode, 0, result.stderr)
                    continue
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(fault, result.stderr)
                # The planted file is the only one at fault: the rest of the tree is clean.
                *faults, summary = result.stderr.strip().splitlines()
                for line in faults:
                    self.assertTrue(line.startswith(path + ":"), result.stderr)
                self.assertIn("against the layers", summary)


if __name__ == "__main__":
    unittest.main(verbosity=2)
