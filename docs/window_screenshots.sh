#!/usr/bin/env bash
# Makes the README's pictures of the window: a frame of play (the craft moved
# up, a bomb coming in) in a 1920 x 1080 window (the picture 1440 x 1080,
# black beside it), scaled sharp and nearest: docs/window-sharp.png and
# docs/window-nearest.png.
# Usage: docs/window_screenshots.sh BUILD_DIR (a build with QUORVANE_TESTS=ON)
#
# The frame is the one before the first shot of docs/snapshots.script. A
# headless run snaps it and the frame before; the window plays the same
# script slowly (4 frames a second), snapping the same frames. The window's
# snapshot of the frame before is written as the window turns to the frame
# wanted, which then stands for a quarter of a second: the program is frozen
# (SIGSTOP) and let go again for moments at a time until the window is seen
# to show the headless snapshot of it, scaled as the test's reference scales it.
# Needs xvfb-run, xdotool, xwd and python3.
set -euo pipefail
docs=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?build folder}" && pwd)
if [ -z "${DISPLAY:-}" ] || [ -z "${SCREENSHOTS:-}" ]; then
  exec env SCREENSHOTS=1 xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build"
fi
check=$build/tests/machine/sdl/in_window/window_picture_check
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -CONT "$pid" && kill "$pid"; rm -rf "$work"' EXIT
cp "$build"/game/*.gif "$work"/
cd "$work"
{
  sed '/^wait 120/q' "$docs/snapshots.script"
  printf 'snap before\nwait\nsnap wanted\nwait 40\n'
} >to-play.script
mkdir headless window
# The script runs out in play, which ends the headless run with status 3.
"$build/game/quorvane" --headless --script to-play.script --snap-dir headless >/dev/null 2>&1 || true
[ -f headless/wanted.png ] || { echo "the headless run did not reach the frame"; exit 1; }

# An xwd capture of a 24-bit window as an RGB PNG.
to_png() {
  python3 - "$1" "$2" <<'PYTHON'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
header = struct.unpack(">25I", data[:100])
size, width, height, bytes_per_line, colours = header[0], header[4], header[5], header[12], header[19]
pixels = data[size + 12 * colours:]
rows = bytearray()
for y in range(height):
    row = pixels[y * bytes_per_line:y * bytes_per_line + 4 * width]
    rows.append(0)
    for x in range(width):
        b, g, r = row[4 * x], row[4 * x + 1], row[4 * x + 2]
        rows += bytes((r, g, b))
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
open(sys.argv[2], "wb").write(png)
PYTHON
}

for filter in sharp nearest; do
  rm -f window/*.png
  "$build/game/quorvane" --script to-play.script --snap-dir window --fps 4 --filter "$filter" \
    >/dev/null 2>stderr.txt &
  pid=$!
  window=$(timeout 10 xdotool search --sync --name '^Quorvane$' | head -n 1)
  xdotool windowmove "$window" 0 0 windowsize "$window" 1920 1080
  until [ -f window/before.png ]; do sleep 0.005; done
  frozen=
  for _ in $(seq 40); do
    kill -STOP "$pid"
    xwd -id "$window" -silent >window.xwd
    if "$check" window.xwd headless/wanted.png "$filter" 1920x1080 240,0,1440x1080 >check.txt; then
      frozen=yes
      break
    fi
    kill -CONT "$pid"
    sleep 0.005
  done
  [ -n "$frozen" ] || { echo "the window never showed the frame ($filter): $(cat check.txt)"; exit 1; }
  to_png window.xwd "$docs/window-$filter.png"
  kill -CONT "$pid"
  kill "$pid"
  wait "$pid" || true
  pid=
done
