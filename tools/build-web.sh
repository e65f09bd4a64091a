#!/usr/bin/env bash
# Builds the game as a web page: index.html, its style and script, quorvane.js,
# quorvane.wasm and quorvane.data (the five pictures, in the program's current
# folder), the icons, the web app manifest and the service worker that keeps
# the page for offline play, named after this build's files. Needs Debian's
# emscripten (tools/packages/web.txt) and, to draw the pictures and icons, the
# game's native build (tools/packages/game.txt); installs them when they are
# missing. The video worker's muxer comes from npm (tools/packages/web.txt).
# Usage: tools/build-web.sh [--pictures DIR] [--icons DIR] [--build-dir DIR] [--no-install]
#                           [OUTPUT_DIR]
#   OUTPUT_DIR   where the page goes (default: web/ in the project)
#   --pictures   take the five pictures from DIR instead of drawing them here
#   --icons      take the icons (quorvane-32.png, -192.png, -512.png) from DIR
#                instead of drawing them here
#   --build-dir  the emscripten build folder (default: build-web/ in the project)
#   --no-install install nothing: the packages are there already
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/web
pictures=
icons=
build=$root/build-web
install=yes
while [ $# -gt 0 ]; do
  case "$1" in
    --pictures) pictures=$(realpath "$2"); shift 2 ;;
    --icons) icons=$(realpath "$2"); shift 2 ;;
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

if [ -z "$pictures" ] || [ -z "$icons" ]; then
  # The pictures and icons are drawn by native tools of the project.
  cmake -S "$root" -B "$root/build-art" -DCMAKE_BUILD_TYPE=Release \
    -DQUORVANE_TESTS=OFF -DQUORVANE_BENCH=OFF
  cmake --build "$root/build-art" --target pictures web_icons -j"$jobs"
  pictures=${pictures:-$root/build-art/game}
  icons=${icons:-$root/build-art/icon}
fi

emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DQUORVANE_WEB_PICTURES="$pictures"
cmake --build "$build" --target quorvane_web -j"$jobs"

mkdir -p "$out"
page=$root/machine/web/page
# The WebM muxer that the video worker loads, from npm at the version that the
# page's package-lock.json pins (and checks), installed in the build folder;
# from npm's cache where it holds it, so that a build after the first needs no
# network.
mkdir -p "$build/npm"
cp "$page"/package.json "$page"/package-lock.json "$build/npm"/
(cd "$build/npm" && npm ci --prefer-offline --ignore-scripts --no-audit --no-fund --loglevel=error)
cp "$build/npm/node_modules/webm-muxer/build/webm-muxer.js" "$out"/
cp "$page"/index.html "$page"/page.js "$page"/runs.js "$page"/finish.js "$page"/video.js \
  "$page"/video_worker.js "$page"/quorvane.css "$page"/manifest.webmanifest "$out"/
cp "$build"/game/web/quorvane.js "$build"/game/web/quorvane.wasm \
  "$build"/game/web/quorvane.data "$out"/
for size in 32 192 512; do
  cp "$icons/quorvane-$size.png" "$out/icon-$size.png"
done
# The build's name: a digest of every file that the service worker keeps.
files=(index.html page.js runs.js finish.js video.js video_worker.js webm-muxer.js quorvane.css manifest.webmanifest quorvane.js quorvane.wasm
  quorvane.data icon-32.png icon-192.png icon-512.png)
name=$(cd "$out" && cat "${files[@]}" | sha256sum | cut -c1-16)
sed "s/@BUILD@/$name/" "$page"/sw.js >"$out"/sw.js
echo "The page is in $out (build $name)"
