#!/usr/bin/env bash
# Makes the Wine prefix (WINEPREFIX, default build-windows/wine) unless it is
# there, and waits until Wine has finished with it: Wine's first start takes
# seconds and must not happen in several programs at once.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX=${WINEPREFIX:-$(realpath -m "$here/../../build-windows/wine")}
[ -f "$WINEPREFIX/system.reg" ] && exit 0
mkdir -p "$WINEPREFIX"
# Made without a display, so that no window shows while it is made.
env -u DISPLAY "$here/wine.sh" wineboot --init >/dev/null 2>&1
/usr/lib/wine/wineserver -w
[ -f "$WINEPREFIX/system.reg" ] || { echo "wine-prefix.sh: Wine made no prefix in $WINEPREFIX" >&2; exit 1; }
