# Sourced by the in-window test scripts: a working folder with the game's five
# pictures from $pictures, left when the script ends, and the helpers the tests
# share. The program under test runs in the background as $pid.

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
