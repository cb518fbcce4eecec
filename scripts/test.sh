#!/usr/bin/env bash
# Installs what is missing, checks the C++ files' format, builds and runs every test: a normal
# build, a build with AddressSanitizer + UndefinedBehaviorSanitizer, and the fuzz targets for a
# bounded time.
# Warnings are errors in all three. VANTROSEL_QUICK=1 runs the normal build only.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
export QT_QPA_PLATFORM=offscreen

cmake --preset ci
cmake --build --preset ci
ctest --preset ci -j "$(nproc)"
[ "${VANTROSEL_QUICK:-0}" = 1 ] && exit 0

cmake --preset asan
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"

cmake --preset fuzz
cmake --build --preset fuzz
bash scripts/run-fuzzers.sh build/fuzz "${VANTROSEL_FUZZ_SECONDS:-20}"
