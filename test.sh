#!/usr/bin/env bash
# Installs what is missing, then runs every check: a bounded run of the picture
# loader's fuzzer, every test in a plain build (the soak, the real window and
# the real browser included), the tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and last the Debian packages: built, checked with
# lintian, installed, played and purged (tools/test-debian-package.sh).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(nproc)

tools/fuzz.sh "${QUORVANE_FUZZ_SECONDS:-60}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_TESTS=ON -DQUORVANE_BENCH=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON -DQUORVANE_BENCH=OFF
cmake --build build-sanitize -j"$jobs"
# The soak is too slow under the sanitizers, and the window's and browser's
# system libraries (display, D-Bus) are not clean under LeakSanitizer.
ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -LE 'soak|window|browser'

tools/test-debian-package.sh
