#!/usr/bin/env bash
# Installs the Debian packages listed in tools/packages/*.txt that are missing,
# as root or through sudo, with one `apt-get update` before the install.
# Usage: tools/install-deps.sh [LIST ...]   (list names without .txt; default: all)
# Each list is one purpose: game (build and play), video, test, bench, fuzz,
# window-test, web (the browser page), browser-test, windows (the Windows
# build and its tests under Wine), debian-package (the Debian packages:
# tools/test-debian-package.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("$@")
if [ ${#lists[@]} -eq 0 ]; then
  for f in "$here"/packages/*.txt; do lists+=("$(basename "$f" .txt)"); done
fi
# A package counts as there when it is installed, or when an installed package
# provides it, as apt would count it (a nodejs that brings its own npm).
installed() {
  [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ] ||
    dpkg-query -W -f='${db:Status-Abbrev}|${Provides}\n' 2>/dev/null |
    awk -F'|' -v wanted="$1" '$1 ~ /^ii/ {
        n = split($2, provided, /, */)
        for (i = 1; i <= n; i++) { split(provided[i], name, " "); if (name[1] == wanted) found = 1 }
      } END { exit !found }'
}
wanted=()
for list in "${lists[@]}"; do
  file="$here/packages/$list.txt"
  if [ ! -f "$file" ]; then
    echo "install-deps.sh: no package list $file" >&2
    exit 2
  fi
  # The last line counts even without a line break after it.
  while read -r pkg _ || [ -n "${pkg:-}" ]; do
    case "$pkg" in '' | '#'*) continue ;; esac
    case " ${wanted[*]-} " in *" $pkg "*) continue ;; esac
    installed "$pkg" || wanted+=("$pkg")
  done <"$file"
done
[ ${#wanted[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps.sh: these packages are missing: ${wanted[*]}" >&2
    echo "install-deps.sh: run this as root, or install sudo" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing: ${wanted[*]}"
# env passes the setting through sudo, which clears the environment.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
  "${wanted[@]}"
