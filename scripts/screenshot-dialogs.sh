#!/usr/bin/env bash
# Screenshots of the profile dialog in its three modes and of the viewer, as a real X server
# (Xvfb) shows them. Usage: scripts/screenshot-dialogs.sh [output directory] [build directory]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
build=${2:-build/default}
[ -f "$build/CMakeCache.txt" ] || cmake --preset default
cmake --build "$build" --target vantrosel_profile_window_shots
mkdir -p "$out"
source scripts/xvfb.sh
start_xvfb "" -screen 0 800x600x24
QT_QPA_PLATFORM=xcb "$build/tests/ui/vantrosel_profile_window_shots" "$out"
