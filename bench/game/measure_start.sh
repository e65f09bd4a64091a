#!/usr/bin/env bash
# What starting the program costs: for the build's program and any others
# given (a build with videos and one without, side by side), the median time
# and peak memory of a headless run to the title's snapshot (written over the
# last run's, as a run again does, and as a new file), of --version, and of a
# short game in the window under Xvfb (unpaced, --fps 0). The build's
# start_timer spawns each run itself, all of them pinned to one core (CORE,
# default 2), so that no shell or taskset is timed with the program.
# Usage: measure_start.sh BUILD_DIR [PROGRAM...]   (RUNS=200 CORE=2 by default)
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
shift
programs=("$build/game/quorvane")
for program in "$@"; do programs+=("$(realpath "$program")"); done
timer="$build/bench/game/start_timer"
runs=${RUNS:-200}
core=${CORE:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build"/game/*.gif "$work"/
cd "$work"
printf 'clock 12:00:00.00\nwait\nsnap title\n' >title.script
# The splash, the dialogue answered n, the set-up, 50 frames of play, q and
# the closing screen's key.
{
  printf 'clock 12:00:00.00\nclock-step 7\nkey space\nwait\ntype n\nkey enter\nwait 2\n'
  printf 'key space\nwait\nkey space\nwait 50\nkey q\nwait\nkey space\nwait\n'
} >game.script

# One X server for all the window's runs.
display=:$((90 + RANDOM % 900))
if command -v Xvfb >/dev/null; then
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb"; rm -rf "$work"' EXIT
  sleep 1
fi

# The script ends while the title waits for a key: status 3.
timed() { taskset -c "$core" "$timer" "$@"; }
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
# Each figure is taken before it is printed, so that a failed run ends the
# script (set -e) instead of leaving a blank.
for program in "${programs[@]}"; do
  echo "$program"
  figure=$(timed "$runs" 3 "$program" --headless --script title.script)
  echo "  headless to the title's snapshot: $figure"
  figure=$(timed --remove title.png "$runs" 3 "$program" --headless --script title.script)
  echo "  the same, a new snapshot file: $figure"
  figure=$(timed "$runs" 0 "$program" --version)
  echo "  --version: $figure"
  if [[ -n ${xvfb:-} ]]; then
    figure=$(DISPLAY=$display timed 10 0 "$program" --script game.script --fps 0 --no-gamepad)
    echo "  window, short game: $figure"
  fi
done
