#!/usr/bin/env bash
# Plays quorvane in a window of the X display in DISPLAY with the keyboard
# layout LAYOUT (setxkbmap: us, fr, de), pressing keys by their keycodes,
# that is by their places, never by the characters they type:
#
#   layouts_in_window.sh LAYOUT PRESET QUORVANE PICTURES TOOLS
#
# Through the dialogue ("n" at the N key's place, the same on all three), then
# in play it holds the key at the place of a on a US keyboard, then the one at
# z's place, then taps the one at q's place. With PRESET positions the trace
# must show the craft going up, then down, and the run must quit there. With
# PRESET letters it presses the keys that type a, z and q on the layout (on fr
# those at the places of US q, w and a; on de z sits at y's place), which act
# as those letters, as the game always read them. A server that does not take
# the layout skips the run with status 77.
set -euo pipefail
layout=$1 preset=$2 quorvane=$3 pictures=$4 tools=$5

. "$(dirname "$0")/window_run_kit.sh"

# The keycodes of the places (X's evdev numbering).
q=24 w=25 y=29 a=38 z=52 n=57 enter=36 space=65

setxkbmap "$layout" || fail "cannot set the layout $layout"
# The letter that the layout now puts at a place (an X key name), as the
# server's keymap says.
letter_at() {
  xkbcomp "$DISPLAY" - 2>/dev/null | grep -A2 "key <$1>" | sed -n 's/.*\[ *\([a-z]\),.*/\1/p' | head -n 1
}
case "$layout" in
  fr) want="AD01=a" ;;
  de) want="AB01=y" ;;
  *) want="AD01=q" ;;
esac
if [ "$(letter_at "${want%=*}")" != "${want#*=}" ]; then
  # A server started without -noreset goes back to its first keymap as soon
  # as setxkbmap leaves.
  echo "SKIP: the X server did not take the layout $layout (<${want%=*}> is not ${want#*=})"
  exit 77
fi
case "$preset/$layout" in
  positions/*) up=$a down=$z quit=$q ;;
  letters/fr) up=$q down=$w quit=$a ;;
  letters/de) up=$a down=$y quit=$q ;;
  letters/*) up=$a down=$z quit=$q ;;
esac

"$quorvane" --no-settings --keys "$preset" --trace trace.txt >stdout.txt 2>stderr.txt &
pid=$!
window=$(timeout 10 xdotool search --sync --name '^Quorvane$' | head -n 1) ||
  fail "no window within 10 s"
timeout 5 xdotool windowfocus --sync "$window" || true

"$tools/send_keycodes" $space $n $enter $space
sleep 0.5
"$tools/send_keycodes" $space
for _ in $(seq 50); do
  [ -s trace.txt ] && break
  sleep 0.1
done
[ -s trace.txt ] || fail "no frame of play within 5 s"
"$tools/send_keycodes" "+$up"
sleep 0.7
"$tools/send_keycodes" "-$up" "+$down"
sleep 1.2
"$tools/send_keycodes" "-$down" "$quit"
sleep 0.5
"$tools/send_keycodes" $space
await_end 100
[ "$status" -eq 0 ] || fail "exit status $status, not 0"

# The craft's rows in play, and the last frame's key.
ys=$(sed -n 's/.*"playerY":\(-\?[0-9]*\).*/\1/p' trace.txt)
first=$(head -n 1 <<<"$ys")
highest=$(sort -n <<<"$ys" | head -n 1)
last=$(tail -n 1 <<<"$ys")
[ "$highest" -lt "$first" ] || fail "the craft never went up ($layout, $preset): $first .. $highest"
[ "$last" -gt "$highest" ] || fail "the craft never came down ($layout, $preset): $highest .. $last"
tail -n 1 trace.txt | grep -q '"frameKey":"q"' || fail "the last frame of play did not read q"
echo "$layout, $preset: up from $first to $highest, down to $last, quit at q's key"
