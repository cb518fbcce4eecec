#!/usr/bin/env bash
# The arrival window beside the main window with the README's worked example, typed into the
# real program on Xvfb as a person would. Not part of CI.
# Usage: scripts/screenshot-arrival.sh [out.png] [build dir]; SHOT_DISPLAY=N picks the display,
# else $VANTROSEL_XVFB_DISPLAY (such as :99) when set, else the first free one.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots/arrival.png}
build=${2:-build/default}
display=${SHOT_DISPLAY:+:$SHOT_DISPLAY}
[ -f "$build/CMakeCache.txt" ] || cmake --preset default
cmake --build "$build" --target vantrosel
source scripts/xvfb.sh
source scripts/program-copy.sh
work=$(mktemp -d)
app=""
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; rm -rf "$work"' EXIT
# A copy of its own, so that no profile file of the build tree or of the user is read.
program=$(copy_program "$build" "$work")
private_home "$work"
start_xvfb "$display" -screen 0 1040x420x24
QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
app=$!
wait_for_window Vantrosel
sleep 1  # the first paint
# The main window stands at 51,95 without a window manager; these are its fields' centres.
field() {
  xdotool mousemove "$1" "$2" click 1
  sleep 0.2
  xdotool key ctrl+a
  xdotool type --delay 40 "$3"
  sleep 0.2
}
field 217 160 "12:15"  # Uhrzeit
field 217 188 "716,4"  # von wo
field 211 248 "6,5"    # expected speed
field 299 249 "3"      # minimum
field 387 249 "7"      # maximum
field 487 158 "10"     # + Minuten
xdotool mousemove 309 168 click 1  # fest
sleep 0.3
field 363 168 "14:30"  # the fixed time
xdotool key ctrl+t
sleep 1
xdotool key ctrl+a
xdotool type --delay 40 "740"
sleep 1
import -window root "$out"
echo "wrote $out"
