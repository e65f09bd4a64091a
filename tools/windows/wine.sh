#!/usr/bin/env bash
# Runs a Windows program under Debian's Wine (wine64 is not on PATH there), in
# the build's own Wine prefix unless WINEPREFIX names another, with Wine's own
# messages off so that the program's output is its own. The first run makes
# the prefix (tools/windows/wine-prefix.sh makes it once, before runs side
# by side).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX=${WINEPREFIX:-$(realpath -m "$here/../../build-windows/wine")}
export WINEDEBUG=${WINEDEBUG:--all}
# No offer to install Mono or Gecko when the prefix is made.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
exec /usr/lib/wine/wine64 "$@"
