#!/usr/bin/env bash
# Plays quorvane in a window of the X display in DISPLAY (a virtual one from
# xvfb-run), typing with xdotool and looking with xwd. Every wait has a limit.
#
#   play_in_window.sh play  QUORVANE PICTURES TOOLS SCRIPT
#     types through the splash, the dialogue (entering a code) and the set-up;
#     checks that the window shows the controls box exactly as a headless run
#     of SCRIPT snaps it, scaled sharp, at 960 x 720 and resized to 1000 x 750,
#     and that PrintScreen and F12 save that same snapshot; plays (holds a and z,
#     fires), quits with q, leaves the closing screen, and checks the exit
#     status 0, the title line and, in the trace, the play.
#   play_in_window.sh picture QUORVANE PICTURES TOOLS SCRIPT FILTER TOLERANCE OPTIONS SIZE=PLACE...
#     starts the game with OPTIONS (one list of words, - for none), types through to the
#     controls box, and checks that the window shows it scaled by FILTER
#     (each channel within TOLERANCE levels) at each SIZE (WxH; the window is
#     resized to it after the first) with the picture at PLACE (X,Y,WxH).
#   play_in_window.sh close QUORVANE PICTURES TOOLS
#     closes the window at the splash as a window manager's close button does,
#     and checks that the program ends at once with exit status 0.
#   play_in_window.sh capture QUORVANE PICTURES TOOLS VIDEO_CHECK
#     starts a capture with Shift+PrintScreen at the splash, plays a little, stops
#     it on the closing screen and saves that screen with PrintScreen; checks
#     that the capture decodes with as many frames as its recording says and
#     that its last frame shows the saved screen (within a mean error of 4
#     levels, the bound of any one frame of the lossy codec), and that the
#     recording beside it renders again to the same last picture exactly.
#   play_in_window.sh capture_length QUORVANE PICTURES TOOLS VIDEO_CHECK
#     waits for the window to show the title, starts a capture there with
#     Shift+PrintScreen, stops it 3 s later, and checks by the video's own
#     timestamps that it lasts as long as the test's clock says the keys were
#     apart, within a frame (1/70.086 s), and that it shows the title.
#   play_in_window.sh window_manager QUORVANE PICTURES TOOLS
#     under openbox with Debian's own key bindings, which give PrintScreen to
#     a screenshot tool, presses PrintScreen and F12 at the splash, and checks
#     that F12 saved the one screenshot.
#   play_in_window.sh terminate QUORVANE PICTURES TOOLS
#     sends SIGTERM at the splash, in the dialogue and in play, and checks each
#     time that the program ends within a second with exit status 0 and that
#     its window is gone.
set -euo pipefail
mode=$1 quorvane=$2 pictures=$3 tools=$4 script=${5:-}

. "$(dirname "$0")/window_run_kit.sh"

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

# Waits up to $2 tenths of a second for the program to write a line with $1.
await_message() {
  for _ in $(seq "$2"); do
    grep -q "$1" stderr.txt && return 0
    sleep 0.1
  done
  fail "no message '$1' within $(($2 / 10)) s"
}

# Waits up to $2 tenths of a second for the file $1 to be there.
await_file() {
  for _ in $(seq "$2"); do
    [ -f "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Waits up to 10 s for the window to show the snapshot $1 scaled by $2 at the
# size $3 with the picture at $4 (X,Y,WxH), each channel within $5 levels;
# what was seen last in check.txt.
await_picture() {
  for _ in $(seq 50); do
    xwd -id "$window" -silent >window.xwd
    "$tools/window_picture_check" window.xwd "$@" >check.txt 2>&1 && return 0
    sleep 0.2
  done
  return 1
}

# The test's own clock, in microseconds.
microseconds_now() {
  date +%s%6N
}

# The capture's key: Shift+PrintScreen, since the X server keeps Ctrl+Alt+F5
# for a switch to console 5, as desktops do.
capture_key() {
  xdotool key shift+Print
}

if [ "$mode" = capture ]; then
  check=$script
  start_in_window
  capture_key
  await_message "capturing the window to quorvane-0001.mp4" 50
  xdotool key --delay 80 space
  xdotool type --delay 80 n
  xdotool key --delay 80 Return space
  sleep 0.5
  xdotool key space
  sleep 0.5
  xdotool keydown z
  sleep 0.5
  xdotool keyup z
  xdotool key x
  sleep 0.5
  xdotool key q
  sleep 0.5
  capture_key
  await_message "saved the capture as quorvane-0001.mp4" 100
  grep -q "the run's keys as quorvane-0001.script" stderr.txt || fail "no recording beside the capture"
  xdotool key Print
  await_message "saved the screen as quorvane-0001.png" 50
  "$tools/send_close_request" "$window" || fail "could not ask the window to close"
  await_end 100
  check_title_and_status

  "$check" quorvane-0001.mp4 quorvane-0001.png 4.0 >check.txt 2>&1 ||
    fail "the capture's last frame is not the window's picture: $(cat check.txt)"
  frames=$(sed -n 's/^quorvane-0001.mp4: \([0-9]*\) frames.*/\1/p' check.txt)
  first=$(sed -n 's/.* which shows frames \([0-9]*\) to \([0-9]*\) .*/\1/p' quorvane-0001.script)
  last=$(sed -n 's/.* which shows frames \([0-9]*\) to \([0-9]*\) .*/\2/p' quorvane-0001.script)
  # The capture holds each wait for a key at its real length, where the
  # render holds only the window's looks for the key: at least as many frames.
  [ -n "$frames" ] && [ -n "$first" ] && [ "$frames" -ge $((last - first + 1)) ] ||
    fail "the capture has ${frames:-no} frames, its recording says frames $first to $last"
  "$quorvane" --replay quorvane-0001.script --video again.mkv --video-codec x264rgb \
    2>render.txt || fail "the capture's recording does not render: $(cat render.txt)"
  "$check" again.mkv quorvane-0001.png >check.txt 2>&1 ||
    fail "the recording's render does not end on the window's picture: $(cat check.txt)"
  echo "captured $frames frames, the last the window's picture; its recording renders the same"
  exit 0
fi

if [ "$mode" = capture_length ]; then
  check=$script
  # The headless run snaps the title and ends there, its script run out.
  printf 'snap title\n' >title.script
  "$quorvane" --headless --script title.script --snap-dir "$work" >/dev/null 2>headless.txt || true
  [ -f title.png ] || fail "the headless run left no title.png: $(cat headless.txt)"
  start_in_window
  # Once the window shows the title, the game waits there for a key.
  await_picture title.png sharp 960x720 0,0,960x720 0 ||
    fail "the window never showed the title: $(cat check.txt)"
  on_sent=$(microseconds_now)
  capture_key
  on_done=$(microseconds_now)
  sleep 3
  off_sent=$(microseconds_now)
  capture_key
  off_done=$(microseconds_now)
  await_message "saved the capture as quorvane-0001.mp4" 100
  "$tools/send_close_request" "$window" || fail "could not ask the window to close"
  await_end 100
  check_title_and_status

  "$check" quorvane-0001.mp4 title.png 4.0 >check.txt 2>&1 ||
    fail "the capture does not show the title: $(cat check.txt)"
  # The video's length by its own timestamps: from its first frame to the end
  # of its last, 1000/70086 s. Each key press reached the window while its
  # xdotool ran, so the capture lasted at least from the end of the first to
  # the start of the second and at most from the start of the first to the
  # end of the second: within a frame of that.
  read -r first last < <(sed -n 's/.* at \([0-9.]*\) to \([0-9.]*\) s;.*/\1 \2/p' check.txt)
  [ -n "$last" ] || fail "no frame times in: $(cat check.txt)"
  awk -v first="$first" -v last="$last" -v shortest=$((off_sent - on_done)) \
    -v longest=$((off_done - on_sent)) 'BEGIN {
      frame = 1000 / 70086
      lasting = last - first + frame
      low = shortest / 1e6 - frame
      high = longest / 1e6 + frame
      printf "the capture lasts %.4f s, its keys were pressed %.4f to %.4f s apart\n",
        lasting, shortest / 1e6, longest / 1e6
      exit !(first == 0 && lasting >= low && lasting <= high)
    }' >length.txt || fail "$(cat length.txt), not within a frame ($(cat check.txt))"
  cat length.txt
  exit 0
fi

if [ "$mode" = window_manager ]; then
  HOME=$work openbox --config-file /etc/xdg/openbox/rc.xml --startup "touch wm-ready" \
    2>openbox.txt &
  manager=$!
  trap 'kill "$manager" 2>/dev/null; cleanup' EXIT
  await_file wm-ready 50 || fail "openbox did not start within 5 s: $(cat openbox.txt)"
  start_in_window
  timeout 5 xdotool windowactivate --sync "$window" || fail "openbox did not activate the window"
  xdotool key Print F12
  await_file quorvane-0001.png 50 || true
  # Once the window has closed, every key before the close request was handled.
  "$tools/send_close_request" "$window" || fail "could not ask the window to close"
  await_end 50
  check_title_and_status
  [ -f quorvane-0001.png ] || fail "F12 saved no screenshot under openbox"
  [ ! -e quorvane-0002.png ] || fail "PrintScreen reached the game: openbox no longer keeps it"
  echo "under openbox PrintScreen is the window manager's, and F12 saved the screen"
  exit 0
fi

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

# Through the splash, the dialogue and the set-up to the controls box.
type_to_the_controls() {
  xdotool key --delay 80 space
  xdotool type --delay 80 y
  xdotool key --delay 80 Return
  xdotool type --delay 80 glimmerpath42
  xdotool key --delay 80 Return
  xdotool type --delay 80 n
  xdotool key --delay 80 Return space
}

# Waits for the window to show the controls box: check_picture FILTER TOLERANCE SIZE=PLACE.
# A size after the first is first given to the window, moved to the top left
# corner of the display so that all of it is on the display for xwd to see.
resized=
check_picture() {
  local size=${3%%=*} place=${3#*=}
  if [ -n "$resized" ]; then
    xdotool windowmove "$window" 0 0 windowsize "$window" "${size%x*}" "${size#*x}"
  fi
  resized=yes
  await_picture controls.png "$1" "$size" "$place" "$2" ||
    fail "the window never showed the controls box, $1, at $size: $(cat check.txt)"
  echo "$(cat check.txt)"
}

if [ "$mode" = picture ]; then
  filter=$6 tolerance=$7 options=$8
  shift 8
  [ "$options" = - ] && options=
  # shellcheck disable=SC2086 # the options are a list of words
  start_in_window $options
  type_to_the_controls
  for check in "$@"; do
    check_picture "$filter" "$tolerance" "$check"
  done
  "$tools/send_close_request" "$window" || fail "could not ask the window to close"
  await_end 50
  check_title_and_status
  exit 0
fi

start_in_window --trace trace.txt
type_to_the_controls
# The controls box: the window must come to show the headless snapshot.
check_picture sharp 0 960x720=0,0,960x720
check_picture sharp 0 1000x750=0,0,1000x750

xdotool key Print
await_file quorvane-0001.png 50 || true
cmp -s quorvane-0001.png controls.png || fail "PrintScreen did not save the controls box"
grep -q "quorvane-0001.png" stderr.txt || fail "PrintScreen did not name its file"
# F12, the key that desktops leave to the program, saves it as well.
xdotool key F12
await_file quorvane-0002.png 50 || true
cmp -s quorvane-0002.png controls.png || fail "F12 did not save the controls box"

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
