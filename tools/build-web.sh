#!/usr/bin/env bash
# Builds the game as a web page: index.html, its style and script, quorvane.js,
# quorvane.wasm and quorvane.data (the five pictures, in the program's current
# folder). Needs Debian's emscripten (tools/packages/web.txt) and, to draw the
# pictures, the game's native build (tools/packages/game.txt); installs them
# when they are missing.
# Usage: tools/build-web.sh [--pictures DIR] [--build-dir DIR] [--no-install] [OUTPUT_DIR]
#   OUTPUT_DIR   where the page goes (default: web/ in the project)
#   --pictures   take the five pictures from DIR instead of drawing them here
#   --build-dir  the emscripten build folder (default: build-web/ in the project)
#   --no-install install nothing: the packages are there already
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/web
pictures=
build=$root/build-web
install=yes
while [ $# -gt 0 ]; do
  case "$1" in
    --pictures) pictures=$(realpath "$2"); shift 2 ;;
    --build-dir) build=$(realpath -m "$2"); shift 2 ;;
    --no-install) install=no; shift ;;
    -*) echo "build-web.sh: unknown option $1" >&2; exit 2 ;;
    *) out=$(realpath -m "$1"); shift ;;
  esac
done
jobs=$(nproc)
if [ "$install" = yes ]; then
  "$root/tools/install-deps.sh" game web
fi

# emscripten's own JavaScript tools find their modules (acorn and others) in
# Debian's folder of Node.js modules.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

if [ -z "$pictures" ]; then
  # The pictures are drawn by a native tool of the project.
  cmake -S "$root" -B "$root/build-art" -DCMAKE_BUILD_TYPE=Release \
    -DQUORVANE_TESTS=OFF -DQUORVANE_BENCH=OFF
  cmake --build "$root/build-art" --target pictures -j"$jobs"
  pictures=$root/build-art/game
fi

emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DQUORVANE_WEB_PICTURES="$pictures"
cmake --build "$build" --target quorvane_web -j"$jobs"

mkdir -p "$out"
cp "$root"/machine/web/page/index.html "$root"/machine/web/page/page.js \
  "$root"/machine/web/page/quorvane.css "$out"/
cp "$build"/game/web/quorvane.js "$build"/game/web/quorvane.wasm \
  "$build"/game/web/quorvane.data "$out"/
echo "The page is in $out"
