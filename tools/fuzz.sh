#!/usr/bin/env bash
# Builds the picture loader's two libFuzzer targets (fuzz/CMakeLists.txt: from
# memory, and through a picture file the loader opens itself) with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/, seeds it with
# the project's own pictures (make_seeds' and make_art's) and the shared
# corpus where there is one, and runs each for SECONDS (default 60).
# A crash, a sanitizer report or an input that takes over a second fails.
# Usage: tools/fuzz.sh [SECONDS]   (packages: tools/packages/fuzz.txt)
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-fuzz"
jobs=$(nproc)

# QUORVANE_GIF_CORPUS in the environment names another picture corpus.
CC=clang CXX=clang++ cmake -S "$root" -B "$out" -DQUORVANE_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  ${QUORVANE_GIF_CORPUS:+-DQUORVANE_GIF_CORPUS="$QUORVANE_GIF_CORPUS"} >/dev/null
cmake --build "$out" -j"$jobs" --target gif_fuzz gif_file_fuzz make_seeds pictures

# Seeds are made afresh each run; new inputs go to found/, which later runs
# start from (and which a normal build's test can run again).
rm -rf "$out/seeds"
mkdir -p "$out/found" "$out/seeds"
"$out/fuzz/make_seeds" "$out/seeds"
cp "$out"/game/*.gif "$out/seeds/"
corpus=$(sed -n 's/^QUORVANE_GIF_CORPUS:PATH=//p' "$out/CMakeCache.txt")
if [ -d "$corpus" ]; then
  cp "$corpus"/real/*.gif "$corpus"/malformed/*.gif "$out/seeds/"
else
  echo "fuzz: no picture corpus at $corpus; seeding with the project's own pictures only"
fi

# Inputs are kept to 8 KiB: a picture's decoding time grows with its size
# (a 12-bit code can stand for 4091 pixels), and at this size the slowest
# stream there can be decodes in well under the second allowed.
# libFuzzer's progress goes to a log; a failure shows its end.
for target in gif_fuzz gif_file_fuzz; do
  log="$out/$target.log"
  if ! "$out/fuzz/$target" -max_total_time="$seconds" -timeout=1 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$out/$target-" "$out/found" "$out/seeds" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz: $target failed; see $log and the $target-crash-* or -timeout-* file in $out" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz: $target: ${runs:-?} inputs in ${seconds} s, no crash, no sanitizer report, none slower than 1 s"
done
