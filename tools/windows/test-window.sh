#!/usr/bin/env bash
# The Windows build's window under Wine on the X display in DISPLAY (a virtual
# one from xvfb-run), for tools/test-windows.sh: the Linux window's play test
# (the controls box exactly as the headless snapshot at 960 x 720 and resized,
# PrintScreen, play to the closing screen, status 0), then with a window
# manager Alt+Enter into fullscreen and back, and the game played to its end;
# and Ctrl+C in the console (a terminal in tmux) ending the game.
# Usage: test-window.sh NATIVE_BUILD
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
native=$1
program=$root/tools/windows/quorvane.sh
pictures=$root/build-windows/quorvane
in_window=$root/tests/machine/sdl/in_window
wineserver=/usr/lib/wine/wineserver
# The Wine server of these runs takes this display.
"$wineserver" -k 2>/dev/null || true
trap '"$wineserver" -k 2>/dev/null || true' EXIT

"$in_window/play_in_window.sh" play "$program" "$pictures" "$native/tests/machine/sdl/in_window" \
  "$in_window/controls.script"

# The kit's working folder, failures and waits ($pid, $status), with the pictures.
# shellcheck source=tests/machine/sdl/in_window/window_run_kit.sh
. "$in_window/window_run_kit.sh"
openbox >/dev/null 2>&1 &
manager=$!
trap 'kill $manager 2>/dev/null; cleanup; "$wineserver" -k 2>/dev/null || true' EXIT

"$program" >stdout.txt 2>stderr.txt &
pid=$!
window=$(timeout 30 xdotool search --sync --name '^Quorvane$' | head -n 1) ||
  fail "no window within 30 s"
# Waits up to 5 s for the window to be of the size WxH.
await_size() {
  for _ in $(seq 50); do
    xdotool getwindowgeometry "$window" | grep -q "Geometry: $1\$" && return 0
    sleep 0.1
  done
  fail "the window is not $1: $(xdotool getwindowgeometry "$window" | tr '\n' ' ')"
}
await_size 960x720
xdotool windowfocus --sync "$window"
xdotool key alt+Return
await_size 1280x1024
echo "Alt+Enter: fullscreen at 1280 x 1024"
xdotool key alt+Return
await_size 960x720
echo "Alt+Enter again: the window at 960 x 720"
# Through the splash, the dialogue and the set-up into play, q, and the
# closing screen's key.
xdotool key --delay 150 space n Return space space
sleep 1
xdotool key q
sleep 1
xdotool key space
await_end 100
[ "$status" -eq 0 ] || fail "exit status $status, not 0"
echo "played to the end: exit status 0"

# Ctrl+C typed in the console (a terminal under Wine, in tmux) while the
# window is open ends the game with status 0, and the terminal echoes again.
# A tmux server of its own, which takes this environment (the display, Wine's prefix).
tmux() { command tmux -L "quorvane-windows-$$" "$@"; }
session=game
tmux new-session -d -s "$session" -x 120 -y 30 "bash --norc --noprofile"
trap 'tmux kill-server 2>/dev/null; kill $manager 2>/dev/null; cleanup; "$wineserver" -k 2>/dev/null || true' EXIT
tmux send-keys -t "$session" "$(printf '%q ' "$program"); echo status=\$?" Enter
window=$(timeout 30 xdotool search --sync --name '^Quorvane$' | head -n 1) ||
  fail "no window within 30 s from the console"
tmux send-keys -t "$session" C-c
for _ in $(seq 100); do
  tmux capture-pane -p -t "$session" | grep -q '^status=' && break
  sleep 0.1
done
tmux send-keys -t "$session" "echo echoed" Enter
sleep 0.5
screen=$(tmux capture-pane -p -t "$session")
grep -q 'status=0$' <<<"$screen" || fail "Ctrl+C in the console: $screen"
grep -qx 'echoed' <<<"$screen" || fail "the terminal does not echo after the game: $screen"
echo "Ctrl+C in the console: exit status 0, the terminal as it was"
