#!/usr/bin/env bash
# Cross-builds core and profiles for 64-bit Windows with MinGW-w64 (no Qt) and runs their
# tests under Wine. Installs what it needs. Warnings are errors, as in the native CI build.
set -euo pipefail
source "$(dirname "$0")/windows-common.sh"
cd "$win_repo"

win_install "${win_core_packages[@]}"
build="$win_repo/build/windows-core"
trap win_stop EXIT
win_prefix wineprefix-core

start=$(date +%s)
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$win_toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DVANTROSEL_WITH_QT=OFF -DVANTROSEL_WERROR=ON
cmake --build "$build" --parallel "${VANTROSEL_JOBS:-$(nproc)}"
built=$(date +%s)
# Now and then Wine fails to start a test program under load (no output, 0.01 s); such a test
# gets one more try, and a real fault fails twice.
ctest --test-dir "$build" --output-on-failure -j "${VANTROSEL_JOBS:-$(nproc)}" --repeat until-pass:2
echo "Windows core and profiles: built in $((built - start)) s, tested in $(($(date +%s) - built)) s"
