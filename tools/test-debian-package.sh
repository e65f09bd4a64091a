#!/usr/bin/env bash
# Builds the Debian packages from a copy of this tree as a user would
# (`dpkg-buildpackage -us -uc -b`), checks them with lintian, installs them
# with apt-get, plays the installed game headless from another folder and the
# installed page in Chromium, validates the installed desktop entry and
# AppStream metadata, then purges both packages and checks that nothing of
# theirs is left. Work and logs go to build-debian/.
# Installs and removes only the two packages, as root or through sudo (the
# build dependencies must be there: tools/packages/); refuses to run while
# quorvane or quorvane-web is installed, so that it never removes a copy it
# did not install itself.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$root/build-debian
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
source_dir=$work/quorvane-$version
packages=(quorvane quorvane-web)
started=$SECONDS

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

fail() {
  echo "test-debian-package.sh: $*" >&2
  exit 1
}

step() {
  echo "== $* ($((SECONDS - started)) s)"
}

# dpkg's two or three letters for the package (ii: installed), without blanks.
package_state() {
  local state
  state=$(dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null || true)
  echo "${state// /}"
}

for package in "${packages[@]}"; do
  case "$(package_state "$package")" in
    '' | un*) ;;
    *) fail "$package is installed already (or its configuration is left); purge it first" ;;
  esac
done

step "copying the sources to $source_dir"
rm -rf "$work"
mkdir -p "$source_dir"
# The tree as it would be checked out: what git tracks or would track, none of
# the build folders.
git -C "$root" ls-files -z --cached --others --exclude-standard |
  (cd "$root" && xargs -0 cp --parents --no-dereference -t "$source_dir")
# apt reads the packages as its own unprivileged user.
chmod 755 "$work"

step "the build dependencies (apt-get build-dep ./, simulated)"
# The package lists that test.sh installs must hold debian/control's
# Build-Depends, so that the build starts at once; a user installs them with
# `apt-get build-dep ./`.
simulated=$(cd "$source_dir" && apt-get -s build-dep ./ 2>&1) ||
  { echo "$simulated" | tail -n 20; fail "apt-get cannot resolve the build dependencies"; }
missing=$(echo "$simulated" | sed -n 's/^Inst \([^ ]*\) .*/\1/p')
[ -z "$missing" ] || fail "build dependencies missing here (add them to tools/packages/): $missing"

step "building the source package"
(cd "$work" && dpkg-source -b "quorvane-$version") >"$work/source.log" 2>&1 ||
  { cat "$work/source.log"; fail "dpkg-source failed"; }

step "building the binary packages (dpkg-buildpackage -us -uc -b)"
build_started=$SECONDS
(cd "$source_dir" && dpkg-buildpackage -us -uc -b -j"$(nproc)") >"$work/build.log" 2>&1 ||
  { tail -n 60 "$work/build.log"; fail "dpkg-buildpackage failed; the log is $work/build.log"; }
echo "built in $((SECONDS - build_started)) s"
arch=$(dpkg --print-architecture)
debs=("$work/quorvane_${version}_$arch.deb" "$work/quorvane-web_${version}_all.deb")
for deb in "${debs[@]}"; do
  [ -f "$deb" ] || fail "no $deb"
  printf '%s: %s bytes, installed size %s KiB\n' "$(basename "$deb")" "$(stat -c %s "$deb")" \
    "$(dpkg-deb -f "$deb" Installed-Size)"
done

step "lintian"
# Every tag that shows, down to the pedantic ones, fails: what remains is
# overridden in debian/ with its reason.
lintian --display-info --pedantic --fail-on error,warning,info,pedantic \
  "$work/quorvane_$version.dsc" "$work/quorvane_${version}_$arch.changes" ||
  fail "lintian reports tags"

step "installing the packages (apt-get install ./quorvane_*.deb ./quorvane-web_*.deb)"
# Which of the packages' paths exist before: after the purge, exactly these.
listed=$work/package-paths.txt
for deb in "${debs[@]}"; do
  dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./|/|' -e 's|/$||' | grep -v '^/\?$'
done | sort -u >"$listed"
existing_before=$work/existing-before.txt
while read -r path; do
  if [ -e "$path" ] || [ -L "$path" ]; then echo "$path"; fi
done <"$listed" >"$existing_before"
(cd "$work" && "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "./quorvane_${version}_$arch.deb" \
  "./quorvane-web_${version}_all.deb") >"$work/install.log" 2>&1 ||
  { tail -n 30 "$work/install.log"; fail "apt-get install failed"; }
for package in "${packages[@]}"; do
  [ "$(package_state "$package")" = ii ] || fail "$package is not installed"
done

step "the installed game, headless, from another folder"
player=$work/player
expected=$work/expected
mkdir -p "$player" "$expected"
# The splash, the dialogue answered n, set-up, some frames of play with the
# craft moving and firing, q, and the closing screen.
cat >"$work/play.txt" <<'EOF'
clock 10:00:00.00
clock-step 1
snap splash
key space
wait
type n
key enter
wait 2
key space
wait
key space
wait
key a a x
wait 40
snap play
key q
wait
snap closing
key space
wait
EOF
cp "$work/play.txt" "$player/play.txt"
# From the caller's folder, with file names relative to it.
(cd "$player" && /usr/games/quorvane --headless --script play.txt --trace trace.txt \
  >stdout.txt 2>stderr.txt) || fail "the installed game ended with status $?: $(cat "$player/stderr.txt")"
# The same script in the package build's tree, beside its pictures.
(cd "$source_dir/debian/build-game/game" && ./quorvane --headless --script "$work/play.txt" \
  --snap-dir "$expected" --trace "$expected/trace.txt" >"$expected/stdout.txt") ||
  fail "the built game ended with status $?"
for file in splash.png play.png closing.png trace.txt stdout.txt; do
  cmp "$expected/$file" "$player/$file" || fail "the installed game's $file is not the build's"
done
grep -q '"frame"' "$player/trace.txt" || fail "the trace holds no frame"
[ "$(find /usr/share/games/quorvane -type f | wc -l)" -eq 5 ] ||
  fail "the pictures' folder holds more than the five pictures"
echo "same snapshots, trace and output as the build's own program"

step "the installed entry, metadata, manual page and paths"
desktop-file-validate /usr/share/applications/org.example.quorvane.desktop ||
  fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic /usr/share/metainfo/org.example.quorvane.metainfo.xml ||
  fail "appstreamcli validate"
# A desktop session's PATH on Debian holds /usr/games; the entry's command and
# icon must be found there.
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' /usr/share/applications/org.example.quorvane.desktop)
[ "$(PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games command -v "$command")" = \
  /usr/games/quorvane ] || fail "the entry's command $command is not /usr/games/quorvane"
icon=$(sed -n 's/^Icon=//p' /usr/share/applications/org.example.quorvane.desktop)
[ -f "/usr/share/icons/hicolor/128x128/apps/$icon.png" ] || fail "no icon $icon"
zcat /usr/share/man/man6/quorvane.6.gz | grep -qx '\.IR /usr/share/games/quorvane ,' ||
  fail "the manual page does not name /usr/share/games/quorvane"
dpkg --verify "${packages[@]}" || fail "installed files differ from the packages'"

step "the installed page in Chromium, from a local server"
node "$root/tests/game/web/play_in_browser.mjs" --page /usr/share/quorvane-web \
  --quorvane /usr/games/quorvane --pictures /usr/share/games/quorvane ||
  fail "the installed page did not play as the installed game"

step "purging the packages (apt-get purge)"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y "${packages[@]}" \
  >"$work/purge.log" 2>&1 || { tail -n 30 "$work/purge.log"; fail "apt-get purge failed"; }
for package in "${packages[@]}"; do
  state=$(package_state "$package")
  case "$state" in '' | un*) ;; *) fail "$package is left in state $state" ;; esac
done
existing_after=$work/existing-after.txt
while read -r path; do
  if [ -e "$path" ] || [ -L "$path" ]; then echo "$path"; fi
done <"$listed" >"$existing_after"
if ! diff "$existing_before" "$existing_after" >"$work/left.txt"; then
  cat "$work/left.txt"
  fail "the purge left these paths (> after, < gone that were there before)"
fi
echo "nothing of the packages is left"

step "passed"
