#!/usr/bin/env bash
# Builds the picture loader's libFuzzer target with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, seeds it with the project's own
# pictures and the shared corpus, and runs it for SECONDS (default 60).
# A crash, a sanitizer report or an input that takes over a second fails.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-fuzz"
mkdir -p "$out/found" "$out/seeds"

common=(-std=c++20 -g -O1 -fno-omit-frame-pointer -Wall -Wextra -Wpedantic -I"$root")
clang++ "${common[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  "$root/fuzz/gif_fuzz_target.cpp" "$root"/image/*.cpp "$root"/machine/*.cpp \
  -o "$out/gif_fuzz"
clang++ "${common[@]}" "$root/fuzz/make_seeds.cpp" "$root"/tools/gif_writer/*.cpp \
  -o "$out/make_seeds"

"$out/make_seeds" "$out/seeds"
corpus="$root/../shared/gif-corpus"
if [ -d "$corpus" ]; then
  cp "$corpus"/real/*.gif "$corpus"/malformed/*.gif "$out/seeds/"
fi

# New inputs go to found/, which later runs start from; seeds are only read.
# Inputs are kept to 8 KiB: a picture's decoding time grows with its size
# (a 12-bit code can stand for 4091 pixels), and at this size the slowest
# stream there can be decodes in well under the second allowed.
# libFuzzer's progress goes to a log; a failure shows its end.
log="$out/fuzz.log"
if ! "$out/gif_fuzz" -max_total_time="$seconds" -timeout=1 -max_len=8192 \
  -print_final_stats=1 -artifact_prefix="$out/" "$out/found" "$out/seeds" >"$log" 2>&1; then
  tail -n 60 "$log" >&2
  echo "fuzz: the picture loader failed; see $log and the crash-* or timeout-* file in $out" >&2
  exit 1
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
echo "fuzz: ${runs:-?} inputs in ${seconds} s, no crash, no sanitizer report, none slower than 1 s"
