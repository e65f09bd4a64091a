#!/usr/bin/env bash
# Tests the Windows build (tools/build-windows.sh) on this Linux machine: the
# test programs of the native build (with -DQUORVANE_TESTS=ON) play the
# Windows program under Wine. Every whole-game case against its golden files,
# byte for byte; the bad-file cases that have a Windows meaning, and what is
# Windows' own (names in any case, Ctrl+C, the pictures beside the program,
# the console's keys before the window);
# the window on a virtual X display (played to the closing screen, then
# fullscreen with Alt+Enter); and the installer, silently into a fresh Wine
# prefix, with the installed game playing from another folder and the
# uninstaller leaving nothing.
# Usage: tools/test-windows.sh [NATIVE_BUILD]   (default: build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native=$(realpath "${1:-$root/build}")
windows=$root/build-windows
cases=$root/tests/game/desktop/whole_game/cases
program=$root/tools/windows/quorvane.sh
wine=$root/tools/windows/wine.sh
wineserver=/usr/lib/wine/wineserver
[ -x "$native/tests/game/desktop/whole_game_tests" ] ||
  { echo "test-windows.sh: no test programs in $native (build it with -DQUORVANE_TESTS=ON)" >&2; exit 2; }
[ -f "$windows/quorvane/quorvane.exe" ] ||
  { echo "test-windows.sh: no Windows build (run tools/build-windows.sh)" >&2; exit 2; }

work=$(mktemp -d)
# Wine's own messages off; no sound device, so ALSA gets a null one.
export WINEPREFIX=$windows/wine WINEDEBUG=-all HOME=$work/home
mkdir -p "$HOME"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  WINEPREFIX=$work/installed "$wineserver" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

passed=0
failed=0
check() {
  local what=$1
  shift
  if ("$@") >"$work/check.txt" 2>&1; then
    passed=$((passed + 1))
    echo "passed: $what"
  else
    failed=$((failed + 1))
    echo "FAILED: $what"
    sed 's/^/  /' "$work/check.txt"
  fi
}
# Ends the check it is called in (each runs in a subshell of its own).
fail() {
  echo "$*"
  exit 1
}

"$root/tools/windows/wine-prefix.sh"
# One Wine server for all the headless runs, without a display: a server
# keeps the display it started with.
env -u DISPLAY "$wineserver" -p
# Wine's services start with its first program and stay with the server: they
# are started here, so that they hold none of the tests' output pipes open.
start_wine_services() {
  env -u DISPLAY "$wine" wineboot </dev/null >/dev/null 2>&1
}
start_wine_services
export QUORVANE_PROGRAM=$program QUORVANE_OWN_PICTURES=$windows/quorvane

check "every whole-game case as its golden files say" env -u DISPLAY \
  "$native/tests/game/desktop/whole_game_tests" --gtest_filter='Cases/WholeGame.*' --gtest_brief=1

# Files that Windows has too: a full disk (Wine's /dev/full answers as a full
# disk does), a folder that is not there, one file named twice, the script as
# a folder, folders as pictures, a recording cut by a failed write, messages
# with control bytes, and standard error closed at the start.
# Without a Windows meaning: FIFOs, /dev/stdin and devices as files, the size
# limit (SIGXFSZ), POSIX signals, links.
shared_bad_files='Cases/BadPath.*/trace_on_a_full_disk:*/recording_on_a_full_disk'
shared_bad_files+=':*/trace_in_a_folder_that_is_not_there:*/trace_and_recording_in_one_file'
shared_bad_files+=':*/recording_over_the_script:*/script_is_a_folder'
shared_bad_files+=':*/folder_as_player:*/folder_as_bang:*/folder_as_evilbomb:*/folder_as_bullet'
shared_bad_files+=':CutRecording.*:QuotedText.*:ClosedStandardError.*'
check "the bad-file cases Windows shares" env -u DISPLAY \
  "$native/tests/game/desktop/bad_files_tests" --gtest_filter="$shared_bad_files" --gtest_brief=1

# A folder with the pictures and a script up to the set-up.
game_folder() {
  rm -rf "$work/game"
  mkdir -p "$work/game"
  cp "$windows"/quorvane/*.gif "$work/game/"
  printf 'key space\nwait\ntype n\nkey enter\nwait 2\n' >"$work/game/setup.script"
  cd "$work/game"
}

# Windows finds a file by its name in any case of its letters.
names_in_any_case() {
  game_folder
  local status=0
  "$program" --headless --script setup.script --trace out.txt --record OUT.TXT 2>err.txt ||
    status=$?
  [ "$status" -eq 2 ] || fail "status $status, not 2"
  grep -qx "quorvane: --trace and --record name one file: OUT.TXT" err.txt ||
    fail "message: $(cat err.txt)"
  [ ! -e out.txt ] || fail "out.txt was written"
}
check "names that differ in case are one file" names_in_any_case

# A folder as the title picture: the same message as on Linux.
folder_as_title() {
  game_folder
  rm main.gif
  mkdir main.gif
  "$program" --headless --script setup.script >out.txt 2>err.txt || fail "status $?"
  grep -q "Path/File access error" out.txt || fail "output: $(cat out.txt)"
}
check "a folder as the title picture" folder_as_title

# Ctrl+C (Wine turns SIGINT into the console's Ctrl+C) ends the run as the
# program's own end: whole lines, and a recording that replays the trace.
ctrl_c() {
  game_folder
  printf 'key space\nwait\ntype n\nkey enter\nwait 2\nkey space\nwait\nkey space\nwait 900000000\n' \
    >long.script
  "$program" --headless --script long.script --trace run.jsonl --record run.script >/dev/null &
  local pid=$! status=0
  for _ in $(seq 50); do
    [ -s run.jsonl ] && break
    sleep 0.1
  done
  kill -INT "$pid"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "status $status after Ctrl+C, not 0"
  [ -z "$(tail -c 1 run.jsonl)" ] || fail "the trace ends in the middle of a line"
  status=0
  "$program" --headless --replay run.script --trace replay.jsonl >/dev/null 2>&1 || status=$?
  [ "$status" -eq 3 ] || fail "the replay ended with $status, not 3"
  cmp replay.jsonl run.jsonl || fail "the replay's trace differs"
}
check "Ctrl+C ends a run cleanly" ctrl_c

# Started in a folder without pictures (as by a double click on the program
# elsewhere), the game takes them from its own folder; file options stay in
# the current folder.
pictures_beside_the_program() {
  rm -rf "$work/elsewhere"
  mkdir -p "$work/elsewhere/snaps"
  cd "$work/elsewhere"
  cp "$cases/own_pictures.script" .
  "$program" --headless --script own_pictures.script --snap-dir snaps --trace trace.jsonl \
    >/dev/null 2>err.txt || fail "status $?: $(cat err.txt)"
  for snap in "$cases"/own_pictures.snaps/*.png; do
    cmp "$snap" "snaps/$(basename "$snap")" || fail "snaps/$(basename "$snap") differs"
  done
  cmp trace.jsonl "$cases/own_pictures.trace.jsonl" || fail "the trace differs"
  [ -z "$(ls ./*.gif 2>/dev/null)" ] || fail "pictures were made in the current folder"
}
check "the pictures beside the program" pictures_beside_the_program

# A picture neither in the current folder nor beside the program reads as
# empty, makes no file, and the message names both places.
missing_picture() {
  game_folder
  mkdir alone
  cp "$windows/quorvane/quorvane.exe" alone/
  rm bang.gif
  mkdir snaps
  cp "$cases/own_pictures.script" .
  QUORVANE_WINDOWS_EXE=alone/quorvane.exe "$program" --headless --script own_pictures.script \
    --snap-dir snaps >out.txt 2>err.txt || fail "status $?: $(cat err.txt)"
  [ ! -e bang.gif ] || fail "a bang.gif was made in the current folder"
  [ ! -e alone/bang.gif ] || fail "a bang.gif was made beside the program"
  grep -q '^quorvane: no bang.gif in .* nor in the folder of quorvane.exe' err.txt ||
    fail "message: $(cat err.txt)"
}
check "a picture in neither place" missing_picture

# Before the window opens, the console is the keyboard, read key by key
# without echo: a folder as the title picture stops the game in text mode,
# a key typed in the console (a terminal under Wine, in tmux) ends it with
# status 0, and the terminal echoes again afterwards.
console_keyboard() {
  game_folder
  rm main.gif
  mkdir main.gif
  tmux() { command tmux -L "quorvane-console-$$" "$@"; }
  trap 'tmux kill-server 2>/dev/null' EXIT
  tmux new-session -d -s console -x 100 -y 20 "env -u DISPLAY bash --norc --noprofile"
  tmux send-keys -t console "$(printf '%q ' "$program"); echo status=\$?" Enter
  local screen=
  for _ in $(seq 100); do
    screen=$(tmux capture-pane -p -t console)
    grep -q 'Hit any key to return to system' <<<"$screen" && break
    sleep 0.1
  done
  grep -q 'Path/File access error' <<<"$screen" || fail "no message in the console: $screen"
  tmux send-keys -t console x
  for _ in $(seq 50); do
    screen=$(tmux capture-pane -p -t console)
    grep -q '^status=' <<<"$screen" && break
    sleep 0.1
  done
  tmux send-keys -t console "echo echoed" Enter
  sleep 0.5
  screen=$(tmux capture-pane -p -t console)
  grep -qx 'status=0' <<<"$screen" || fail "the key in the console: $screen"
  grep -qx 'echoed' <<<"$screen" || fail "the terminal does not echo after the game: $screen"
  ! grep -q '^x' <<<"$screen" || fail "the key was echoed: $screen"
}
check "keys from the console before the window" console_keyboard
"$wineserver" -k

# The window, on a virtual display of its own: the play test of the Linux
# window, then fullscreen with Alt+Enter.
check "the window: played, and fullscreen with Alt+Enter" \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$root/tools/windows/test-window.sh" "$native"

# The installer, silently into a fresh prefix; the installed game plays from
# another folder; the uninstaller leaves nothing of it.
installer() {
  local prefix=$work/installed
  export WINEPREFIX=$prefix
  "$root/tools/windows/wine-prefix.sh"
  find "$prefix/drive_c" | sort >"$work/before.txt"
  "$wine" "$windows/quorvane-setup.exe" /S
  "$wineserver" -w
  local folder="$prefix/drive_c/Program Files/Quorvane"
  local menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvane.lnk"
  for file in quorvane.exe main.gif player.gif bang.gif evilbomb.gif bullet.gif README.txt \
    uninstall.exe licences/libsdl2.txt; do
    [ -f "$folder/$file" ] || fail "the installer put no $file into Program Files"
  done
  [ -f "$menu" ] || fail "no Start-menu entry"
  grep -q 'Uninstall\\\\Quorvane' "$prefix/system.reg" || fail "no entry in the list of programs"
  rm -rf "$work/player"
  mkdir -p "$work/player/snaps"
  cd "$work/player"
  cp "$cases/own_pictures.script" .
  QUORVANE_WINDOWS_EXE='C:\Program Files\Quorvane\quorvane.exe' "$program" --headless \
    --script own_pictures.script --snap-dir snaps >/dev/null 2>err.txt ||
    fail "the installed game: status $?: $(cat err.txt)"
  for snap in "$cases"/own_pictures.snaps/*.png; do
    cmp "$snap" "snaps/$(basename "$snap")" || fail "the installed game's $(basename "$snap") differs"
  done
  "$wine" 'C:\Program Files\Quorvane\uninstall.exe' /S
  # The uninstaller runs on from a copy of itself: wait for it.
  "$wineserver" -w
  [ ! -e "$folder" ] || fail "left in Program Files: $(cd "$folder" && find . | tr '\n' ' ')"
  [ ! -e "$menu" ] || fail "the Start-menu entry is left"
  ! grep -q 'Uninstall\\\\Quorvane' "$prefix/system.reg" || fail "the list of programs keeps it"
  find "$prefix/drive_c" | sort >"$work/after.txt"
  local left
  left=$(comm -13 "$work/before.txt" "$work/after.txt" | grep -iv '/temp/\|/windows/\|/users/' || true)
  [ -z "$left" ] || fail "left behind: $left"
}
check "the installer, the installed game and the uninstaller" installer

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
