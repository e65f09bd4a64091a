#!/usr/bin/env bash
# Plays quorvane in a window of the X display in DISPLAY (a virtual one from
# xvfb-run), typing with xdotool and looking with xwd. Every wait has a limit.
#
#   play_in_window.sh play  QUORVANE PICTURES TOOLS SCRIPT
#     types through the splash, the dialogue (entering a code) and the set-up;
#     checks that the window shows the controls box exactly as a headless run
#     of SCRIPT snaps it, and that PrintScreen saves that same snapshot; plays
#     (holds a and z, fires), quits with q, leaves the closing screen, and
#     checks the exit status 0, the title line and, in the trace, the play.
#   play_in_window.sh close QUORVANE PICTURES TOOLS
#     closes the window at the splash as a window manager's close button does,
#     and checks that the program ends at once with exit status 0.
#   play_in_window.sh terminate QUORVANE PICTURES TOOLS
#     sends SIGTERM at the splash, in the dialogue and in play, and checks each
#     time that the program ends within a second with exit status 0 and that
#     its window is gone.
set -euo pipefail
mode=$1 quorvane=$2 pictures=$3 tools=$4 script=${5:-}

work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp "$pictures"/main.gif "$pictures"/player.gif "$pictures"/bang.gif "$pictures"/evilbomb.gif \
  "$pictures"/bullet.gif "$work"/
cd "$work"

fail() {
  echo "FAIL: $*"
  [ -s stderr.txt ] && sed 's/^/  quorvane: /' stderr.txt
  exit 1
}

# Waits up to $1 tenths of a second for the program to end; its status in $status.
await_end() {
  for _ in $(seq "$1"); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "still running after $(($1 / 10)) s"
  status=0
  wait "$pid" || status=$?
  pid=
}

start_in_window() {
  "$quorvane" "$@" >stdout.txt 2>stderr.txt &
  pid=$!
  window=$(timeout 10 xdotool search --sync --name '^Quorvane$' | head -n 1) ||
    fail "no window within 10 s"
  timeout 5 xdotool windowfocus --sync "$window" || true
}

check_title_and_status() {
  [ "$status" -eq 0 ] || fail "exit status $status, not 0"
  grep -qx "Quorvane v1.2 BETA 201202" stdout.txt || fail "no title line on the terminal"
}

if [ "$mode" = close ]; then
  start_in_window
  "$tools/send_close_request" "$window" || fail "could not ask the window to close"
  await_end 50
  check_title_and_status
  echo "closed at the splash: exit status 0"
  exit 0
fi

# Sends SIGTERM; the program must end within a second and take its window along.
terminate_and_check() {
  local stage=$1 shown=$window
  kill -TERM "$pid"
  await_end 10
  check_title_and_status
  xdotool search --name '^Quorvane$' 2>/dev/null | grep -qx "$shown" &&
    fail "the window stays after SIGTERM $stage"
  echo "SIGTERM $stage: ended with exit status 0, window gone"
}

if [ "$mode" = terminate ]; then
  start_in_window
  terminate_and_check "at the splash"
  start_in_window
  xdotool key --delay 80 space
  xdotool type --delay 80 y
  sleep 0.3
  terminate_and_check "in the dialogue"
  start_in_window --trace trace.txt
  xdotool key --delay 80 space
  xdotool type --delay 80 n
  xdotool key --delay 80 Return space space
  for _ in $(seq 50); do
    [ -s trace.txt ] && break
    sleep 0.1
  done
  [ -s trace.txt ] || fail "no frame of play within 5 s"
  terminate_and_check "in play"
  [ -z "$(tail -c 1 trace.txt)" ] || fail "the trace ends in the middle of a line"
  exit 0
fi

"$quorvane" --headless --script "$script" --snap-dir "$work" >/dev/null 2>headless.txt ||
  fail "the headless run of $script failed: $(cat headless.txt)"
[ -f controls.png ] || fail "the headless run left no controls.png"

start_in_window --trace trace.txt
xdotool key --delay 80 space
xdotool type --delay 80 y
xdotool key --delay 80 Return
xdotool type --delay 80 glimmerpath42
xdotool key --delay 80 Return
xdotool type --delay 80 n
xdotool key --delay 80 Return space

# The controls box: the window must come to show the headless snapshot.
shown=
for _ in $(seq 50); do
  xwd -id "$window" -silent >window.xwd
  if "$tools/window_picture_check" window.xwd controls.png >check.txt 2>&1; then
    shown=yes
    break
  fi
  sleep 0.2
done
[ -n "$shown" ] || fail "the window never showed the controls box: $(cat check.txt)"

xdotool key Print
for _ in $(seq 50); do
  [ -f quorvane-0001.png ] && break
  sleep 0.1
done
cmp -s quorvane-0001.png controls.png || fail "PrintScreen did not save the controls box"
grep -q "quorvane-0001.png" stderr.txt || fail "PrintScreen did not name its file"

# Play: hold a, fire, hold z, fire twice, quit; then leave the closing screen.
xdotool key space
sleep 0.3
xdotool keydown a
sleep 1
xdotool keyup a
xdotool key x
sleep 0.3
xdotool keydown z
sleep 1
xdotool keyup z
xdotool key --delay 300 x x
sleep 1
xdotool key q
sleep 1
xdotool key space
await_end 100
check_title_and_status

held_a=$(grep -c '"frameKey":"a"' trace.txt || true)
held_z=$(grep -c '"frameKey":"z"' trace.txt || true)
[ "$held_a" -ge 3 ] || fail "holding a gave $held_a frames with a, not a repeating key"
[ "$held_z" -ge 3 ] || fail "holding z gave $held_z frames with z, not a repeating key"
grep -q '"shots":\[{"x":[0-9]*,"y":[0-9]*,"active":1' trace.txt || fail "x fired no shot"
grep -q '"cheats":\[1,0,0\]' trace.txt || fail "the code did not turn the colour cycle on"
tail -n 1 trace.txt | grep -q '"frameKey":"q"' || fail "the last frame did not read q"
echo "played $(wc -l <trace.txt) frames: $held_a with a, $held_z with z; exit status 0"
