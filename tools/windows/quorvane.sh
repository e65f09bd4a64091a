#!/usr/bin/env bash
# Runs the Windows build of the game under Wine with the arguments given: the
# program the tests play when they test the Windows build (QUORVANE_PROGRAM).
# QUORVANE_WINDOWS_EXE names the program (default: the one the zip holds).
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/wine.sh" "${QUORVANE_WINDOWS_EXE:-$here/../../build-windows/quorvane/quorvane.exe}" "$@"
