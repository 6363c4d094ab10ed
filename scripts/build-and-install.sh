#!/usr/bin/env bash
# Installs what is missing, builds the library and installs it into
# PREFIX (default: ./install).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
prefix="${PREFIX:-$PWD/install}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVEMO_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX="$prefix"
cmake --build build -j"$(nproc)"
cmake --install build
echo "installed into $prefix"
