#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (fuzz-build/) and runs each for
# FUZZ_SECONDS (default 60) on inputs of up to 64 KiB, with the target's
# dictionary (tests/fuzz/<target>.dict). Seeds come from tests/data/fuzz/<target>/;
# a find (crash, timeout, out of memory) is written to
# tests/data/fuzz/<target>-crashes/, which the replay tests read, and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
CC=clang CXX=clang++ cmake -S . -B fuzz-build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEMO_BUILD_FUZZERS=ON
cmake --build fuzz-build --target fuzzers -j"$(nproc)"
for exe in fuzz-build/tests/fuzz/fuzz_*; do
  [ -x "$exe" ] || continue
  name="$(basename "$exe")"
  corpus="fuzz-build/corpus/$name"
  finds="tests/data/fuzz/$name-crashes"
  mkdir -p "$corpus" "$finds"
  seeds=()
  [ -d "tests/data/fuzz/$name" ] && seeds=("tests/data/fuzz/$name")
  dict=()
  [ -f "tests/fuzz/$name.dict" ] && dict=("-dict=tests/fuzz/$name.dict")
  echo "fuzzing $name for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=1 "$exe" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    "${dict[@]}" -artifact_prefix="$finds/" "$corpus" "${seeds[@]}" 2>fuzz-build/"$name".log \
    || { tail -n 60 fuzz-build/"$name".log; echo "find kept in $finds/"; exit 1; }
  tail -n 2 fuzz-build/"$name".log
done
