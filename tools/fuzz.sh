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
"$out/gif_fuzz" -max_total_time="$seconds" -timeout=1 -max_len=20000 \
  -print_final_stats=1 -artifact_prefix="$out/" "$out/found" "$out/seeds"
