#!/usr/bin/env bash
# Records a headless game of many frames of play and replays it, and reports
# the size of the recording and the time and peak memory of the replay, with
# those of `--version` beside them: a replay reads its recording as it plays,
# so its memory should not grow with the recording.
# Usage: measure_replay.sh BUILD_DIR [FRAMES]   (default 1000000)
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
frames=${2:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build"/game/*.gif "$work"/
cd "$work"
{
  printf 'clock 10:00:00.00\nclock-step 3\nkey space\nwait\ntype n\nkey enter\nwait 2\n'
  printf 'key space\nwait\nkey space\nwait\n'
  awk -v n="$frames" 'BEGIN { for (i = 0; i < n; i++) print (i % 3 == 0 ? "key x" : i % 7 == 0 ? "key a" : "key z") "\nwait" }'
  printf 'key q\nwait\nkey space\nwait\n'
} >play.script
program="$build/game/quorvane"
"$program" --headless --script play.script --record run.script >/dev/null
ls -l run.script | awk -v n="$frames" '{printf "recording of %d frames: %.1f MB\n", n, $5 / 1e6}'
/usr/bin/time -f "replay: %e s, peak %M KB" "$program" --headless --replay run.script >/dev/null
/usr/bin/time -f "--version: %e s, peak %M KB" "$program" --version >/dev/null
