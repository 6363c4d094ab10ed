#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the fuzzers need.
# Set VEMO_SKIP_APT=1 to skip (when they are known to be there).
set -euo pipefail
[ "${VEMO_SKIP_APT:-0}" = "1" ] && exit 0
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y cmake g++ make clang libclang-rt-dev \
  libxerces-c-dev libhpdf-dev zlib1g-dev libboost-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  qpdf poppler-utils libxml2-utils locales
