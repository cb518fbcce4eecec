#!/usr/bin/env bash
# Starts the program under Xvfb, as a copy without any profile file, and saves a picture of
# its main window. Usage: scripts/screenshot.sh [output PNG] [build directory]
# VANTROSEL_XVFB_DISPLAY=:N runs the X server as display :N instead of the first free one.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots/main-window.png}
build=${2:-build/default}
[ -f "$build/CMakeCache.txt" ] || cmake --preset default
cmake --build "$build" --target vantrosel

source scripts/xvfb.sh
source scripts/program-copy.sh
work=$(mktemp -d)
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A copy in an empty folder with an empty home: the window shows its built-in defaults.
program=$(copy_program "$build" "$work")
private_home "$work"

start_xvfb "" -screen 0 640x480x24

QT_QPA_PLATFORM=xcb "$program" &
app_pid=$!
wait_for_window Vantrosel
sleep 1  # the first paint

# Without a window manager the client area sits at the designed place, 51, 95.
mkdir -p "$(dirname "$out")"
import -window root "$work/screen.png"
convert "$work/screen.png" -crop 478x306+51+95 +repage "$out"
echo "saved $out"
