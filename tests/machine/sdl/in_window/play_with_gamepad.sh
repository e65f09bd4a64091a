#!/usr/bin/env bash
# Plays a whole game of quorvane in a window of the X display in DISPLAY (a
# virtual one from xvfb-run) on a gamepad alone: SDL's virtual pad, plugged in
# and played by PAD_PLAYER (loaded into the program) after PAD_SCRIPT.
#
#   play_with_gamepad.sh QUORVANE PICTURES PAD_PLAYER PAD_SCRIPT
#
# Checks the exit status 0, the pad's line on standard error, and in the trace
# and the recording that the pad's buttons came as the game's keys: the
# dialogue answered n, held directions repeating, shots, the wobble, the quit.
# The recording, played again without a window, gives the same trace.
set -euo pipefail
quorvane=$1 pictures=$2 player=$3 pads=$4

. "$(dirname "$0")/window_run_kit.sh"

QUORVANE_PAD_SCRIPT=$pads LD_PRELOAD=$player \
  "$quorvane" --trace trace.txt --record recording.txt </dev/null >stdout.txt 2>stderr.txt &
pid=$!
await_end 300

[ "$status" -eq 0 ] || fail "exit status $status, not 0"
grep -qx "Quorvane v1.2 BETA 201202" stdout.txt || fail "no title line on the terminal"
grep -qx "quorvane: gamepad connected: Quorvane test pad" stderr.txt ||
  fail "the pad's connection was not told"
grep -q "pad player" stderr.txt && fail "the pad player failed"

# The keys as they reached the type-ahead, in order, from the recording.
keys=$(sed -n 's/^key //p' recording.txt | tr '\n' ' ')
case "$keys" in
  "space n enter x a "*) ;;
  *) fail "the title, the dialogue and the controls box took '$keys'" ;;
esac

held_a=$(grep -c '"frameKey":"a"' trace.txt || true)
held_z=$(grep -c '"frameKey":"z"' trace.txt || true)
[ "$held_a" -ge 5 ] || fail "the stick held up gave $held_a frames with a, not a repeating key"
[ "$held_z" -ge 5 ] || fail "the d-pad held down gave $held_z frames with z, not a repeating key"
grep -q '"shots":\[{"x":[0-9]*,"y":[0-9]*,"active":1' trace.txt || fail "South fired no shot"
grep -q '"wobbleOn":1' trace.txt || fail "North did not make the shots wobble"
grep -q '"cheats":\[0,0,0\]' trace.txt || fail "the dialogue turned a cheat on"
tail -n 1 trace.txt | grep -q '"frameKey":"q"' || fail "the last frame did not read q"

"$quorvane" --headless --replay recording.txt --trace replayed.txt >/dev/null 2>replay.txt ||
  fail "the recording did not play again: $(cat replay.txt)"
cmp -s trace.txt replayed.txt || fail "the recording played again gives another trace"
echo "played $(wc -l <trace.txt) frames on the pad: $held_a with a, $held_z with z; exit status 0"
