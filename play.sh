#!/usr/bin/env bash
# Installs what is missing, builds the game and its pictures, and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")"
# The video packages too: the window captures videos with FFmpeg's libraries.
tools/install-deps.sh game video
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target quorvane
cd build/game
exec ./quorvane "$@"
