#!/usr/bin/env bash
# Runs window_probe in a virtual X display. Usage: measure.sh BUILD_DIR [probe options]
set -euo pipefail
build=${1:?build folder}
shift
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/machine/sdl/window_probe" "$@"
