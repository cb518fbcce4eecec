#!/usr/bin/env bash
# Starts the program under Xvfb, opens "Strömung messen" with Ctrl+M, times three throws over
# 5 m (short, so that the run takes seconds) and saves a picture of that window.
# Usage: scripts/screenshot-measure.sh [output PNG] [build directory] [display number]
# Without a display number: $VANTROSEL_XVFB_DISPLAY (such as :99) when set, else the first free.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots/measure.png}
build=${2:-build/default}
display=${3:-}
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

program=$(copy_program "$build" "$work")
private_home "$work"

start_xvfb "${display:+:$display}" -screen 0 800x600x24

QT_QPA_PLATFORM=xcb "$program" &
app_pid=$!
window_id() { xdotool search --name "^$1\$" 2>/dev/null | head -n 1; }
for _ in $(seq 100); do [ -n "$(window_id Vantrosel)" ] && break; sleep 0.1; done
main=$(window_id Vantrosel)
[ -n "$main" ] || { echo "the main window did not appear" >&2; exit 1; }
sleep 1
xdotool windowfocus --sync "$main" key ctrl+m
for _ in $(seq 100); do [ -n "$(window_id "Strömung messen")" ] && break; sleep 0.1; done
measure=$(window_id "Strömung messen")
[ -n "$measure" ] || { echo "the measuring window did not appear" >&2; exit 1; }
sleep 0.5
# Without a window manager the keys go to the window that holds the input focus.
xdotool windowfocus --sync "$measure"
xdotool key shift+Tab ctrl+a type 5
xdotool key Tab
for seconds in 2.3 2.0 2.6; do
  xdotool key space
  sleep "$seconds"
  xdotool key space
  sleep 0.2
done
xdotool key space  # a fourth throw running while the picture is taken
sleep 1.4
mkdir -p "$(dirname "$out")"
import -window "$measure" "$out"
echo "saved $out"
