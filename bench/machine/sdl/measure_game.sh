#!/usr/bin/env bash
# Plays the real game in a virtual X display for a while with bombs coming as
# fast as they can (the rapid-spawn code), so that the picture changes every
# frame, and reports the frames per second and the processor time the
# program used. Nothing is fired: an explosion's pauses would stop the frames.
# With CAPTURE=1 the window captures the play to a video meanwhile
# (Shift+PrintScreen, as Ctrl+Alt+F5 does where the X server lets it through),
# and the video's size is told too.
# Usage: [CAPTURE=1] measure_game.sh BUILD_DIR [SECONDS [GAME OPTIONS...]]
#   e.g. measure_game.sh build 20 --filter nearest
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
seconds=${2:-20}
shift $(($# < 2 ? $# : 2))
if [ -z "${DISPLAY:-}" ] || [ -z "${MEASURING:-}" ]; then
  exec env MEASURING=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$seconds" "$@"
fi
work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$build"/game/*.gif "$work"/
cd "$work"
"$build/game/quorvane" --trace trace.txt "$@" >/dev/null 2>&1 &
pid=$!
window=$(timeout 10 xdotool search --sync --name '^Quorvane$' | head -n 1)
timeout 5 xdotool windowfocus --sync "$window" || true
xdotool key --delay 80 space
xdotool type --delay 80 y
xdotool key Return
xdotool type --delay 80 silverwindcrest
xdotool key Return
xdotool type --delay 80 n
xdotool key --delay 300 Return space space
if [ -n "${CAPTURE:-}" ]; then
  xdotool key shift+Print
fi
sleep 2

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
frames0=$(wc -l <trace.txt) cpu0=$(ticks) start=$(date +%s.%N)
sleep "$seconds"
frames1=$(wc -l <trace.txt) cpu1=$(ticks) end=$(date +%s.%N)
if [ -n "${CAPTURE:-}" ]; then
  xdotool key shift+Print
  sleep 2
fi
xdotool key q
sleep 1
xdotool key space
wait "$pid"
pid=
awk -v f=$((frames1 - frames0)) -v c=$((cpu1 - cpu0)) -v s="$start" -v e="$end" \
  -v hz="$(getconf CLK_TCK)" 'BEGIN {
    t = e - s
    printf "%d frames of play in %.2f s: %.2f per second; processor %.1f %% of one core\n",
           f, t, f / t, 100 * c / hz / t }'
if [ -n "${CAPTURE:-}" ]; then
  ls -l quorvane-*.mp4 2>/dev/null | awk '{printf "capture: %s, %.1f MB\n", $NF, $5 / 1e6}'
  [ -f quorvane-0001.mp4 ] || echo "no capture was made"
fi
