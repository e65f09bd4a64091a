#!/usr/bin/env bash
# Installs what is missing, then runs every check: the include check, a bounded
# run of the picture loader's fuzzer, every test in a plain build (the soak,
# the real window and the real browser included) and the benchmarks' build,
# the tests again under AddressSanitizer and UndefinedBehaviorSanitizer, the
# Windows build with its tests under Wine, and last the Debian packages: built, checked with lintian, installed, played and
# purged (tools/test-debian-package.sh).
# QUORVANE_FUZZ_SECONDS sets the fuzzer's time (default 60); QUORVANE_GIF_CORPUS
# names the folder of pictures the project did not make (default
# ../shared/gif-corpus; the tests that read it are skipped without it).
set -euo pipefail
cd "$(dirname "$0")"
# The lists every step below needs; .ci/run installs the same.
tools/install-deps.sh game video test bench fuzz window-test web browser-test windows debian-package
jobs=$(nproc)

tools/check_layers.py

tools/fuzz.sh "${QUORVANE_FUZZ_SECONDS:-60}"

# Both builds run the fuzz target again on what the fuzzer kept.
options=(-DQUORVANE_TESTS=ON -DQUORVANE_FUZZ_INPUTS="$PWD/build-fuzz/found"
  ${QUORVANE_GIF_CORPUS:+-DQUORVANE_GIF_CORPUS="$QUORVANE_GIF_CORPUS"})

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_BENCH=ON "${options[@]}"
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
corpus=$(sed -n 's/^QUORVANE_GIF_CORPUS:PATH=//p' build/CMakeCache.txt)
[ -d "$corpus" ] || echo "test.sh: no picture corpus at $corpus: the tests that read it were skipped"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON -DQUORVANE_BENCH=OFF \
  "${options[@]}"
cmake --build build-sanitize -j"$jobs"
# The soak is too slow under the sanitizers, and the window's and browser's
# system libraries (display, D-Bus) are not clean under LeakSanitizer.
ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -LE 'soak|window|browser'

# The Windows build, cross-built here, and its tests under Wine, played by the
# plain build's test programs.
tools/build-windows.sh --no-install
tools/test-windows.sh build

tools/test-debian-package.sh
