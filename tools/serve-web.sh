#!/usr/bin/env bash
# Serves the built page (tools/build-web.sh) on this machine only, for a try in
# a browser. Usage: tools/serve-web.sh [PORT] [FOLDER]   (default 8000, web/)
# The page keeps a copy of itself for offline play: after a new build, the
# next visit stores it and the one after plays it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8000}
folder=${2:-$root/web}
if [ ! -f "$folder/index.html" ]; then
  echo "serve-web.sh: no page in $folder; build it first with tools/build-web.sh" >&2
  exit 1
fi
echo "Open http://127.0.0.1:$port/ in a browser; Ctrl+C stops the server."
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$folder"
