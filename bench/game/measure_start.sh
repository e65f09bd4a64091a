#!/usr/bin/env bash
# What starting the program costs: for each program given (a build with
# videos and one without, side by side), the median time and peak memory of a
# headless run to the title's snapshot, of --version, and of a short game in
# the window under Xvfb (unpaced, --fps 0), over three rounds of RUNS runs
# each, pinned to one core (CORE, default 2).
# Usage: measure_start.sh PICTURE_DIR PROGRAM...   (RUNS=20 CORE=2 by default)
set -euo pipefail
pictures=$(cd "${1:?folder of the pictures}" && pwd)
shift
runs=${RUNS:-20}
core=${CORE:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$pictures"/*.gif "$work"/
cd "$work"
printf 'clock 12:00:00.00\nwait\nsnap title\n' >title.script
# The splash, the dialogue answered n, the set-up, 50 frames of play, q and
# the closing screen's key.
{
  printf 'clock 12:00:00.00\nclock-step 7\nkey space\nwait\ntype n\nkey enter\nwait 2\n'
  printf 'key space\nwait\nkey space\nwait 50\nkey q\nwait\nkey space\nwait\n'
} >game.script

# The median of three rounds of COUNT runs: milliseconds a run, and the peak
# memory in KB.
measure() {
  local runs=$1 round times=() peaks=()
  shift
  for round in 1 2 3; do
    local start end
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do taskset -c "$core" "$@" >/dev/null 2>&1 || true; done
    end=$(date +%s%N)
    times+=("$(awk -v t=$((end - start)) -v n="$runs" 'BEGIN { printf "%.2f", t / n / 1e6 }')")
    /usr/bin/time -o peak.txt -f %M taskset -c "$core" "$@" >/dev/null 2>&1 || true
    peaks+=("$(tail -1 peak.txt)")
  done
  printf '%s ms, peak %s KB' "$(printf '%s\n' "${times[@]}" | sort -n | sed -n 2p)" \
    "$(printf '%s\n' "${peaks[@]}" | sort -n | sed -n 2p)"
}

# One X server for all the window's runs.
display=:$((90 + RANDOM % 900))
if command -v Xvfb >/dev/null; then
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb"; rm -rf "$work"' EXIT
  sleep 1
fi

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
for program in "$@"; do
  echo "$program"
  echo "  headless to the title's snapshot: $(measure "$runs" "$program" --headless --script title.script)"
  echo "  --version: $(measure "$runs" "$program" --version)"
  if [[ -n ${xvfb:-} ]]; then
    echo "  window, short game: $(DISPLAY=$display measure 5 "$program" --script game.script --fps 0 --no-gamepad)"
  fi
done
