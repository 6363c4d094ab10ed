#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (fuzz-build/) and runs each for
# FUZZ_SECONDS (default 60). Seeds come from tests/data/fuzz/<target>/; a crash
# input is written to fuzz-build/crashes/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
CC=clang CXX=clang++ cmake -S . -B fuzz-build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEMO_BUILD_FUZZERS=ON
cmake --build fuzz-build --target fuzzers -j"$(nproc)"
mkdir -p fuzz-build/crashes
for exe in fuzz-build/tests/fuzz/fuzz_*; do
  [ -x "$exe" ] || continue
  name="$(basename "$exe")"
  corpus="fuzz-build/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "tests/data/fuzz/$name" ] && seeds=("tests/data/fuzz/$name")
  echo "fuzzing $name for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=1 "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix=fuzz-build/crashes/"$name"- "$corpus" "${seeds[@]}" 2>fuzz-build/"$name".log \
    || { tail -n 60 fuzz-build/"$name".log; exit 1; }
  tail -n 2 fuzz-build/"$name".log
done
