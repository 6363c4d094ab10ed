#!/usr/bin/env bash
# Installs what is missing, builds the library, installs it into PREFIX
# (default: ./install), builds the example host against that installation
# and prints the sample case as PDF and XML dump into OUTPUT (default:
# ./ausgabe).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
prefix="${PREFIX:-$PWD/install}"
output="${OUTPUT:-$PWD/ausgabe}"
jobs="$(nproc)"

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DVEMO_BUILD_TESTS=OFF -DVEMO_BUILD_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX="$prefix"
cmake --build build-release -j"$jobs"
cmake --install build-release
echo "installed into $prefix"

cmake -S examples -B build-example -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix"
cmake --build build-example -j"$jobs"

mkdir -p "$output"
./build-example/vemoprint_example examples/sample/seitenbeschreibungen \
  examples/sample/est2023_musterfall.txt "$output"
echo
echo "PDF:      $output/est2023_musterfall.pdf"
echo "XML dump: $output/est2023_musterfall.dump.xml"
