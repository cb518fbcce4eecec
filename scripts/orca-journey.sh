#!/usr/bin/env bash
# Walks the core job by keyboard with the real Orca listening, and prints what Orca said
# (from its debug log). Its own Xvfb (display :142, or ORCA_DISPLAY as N or :N), openbox as window manager
# and a private D-Bus session; a fresh copy of the program without any profile file. Key timing
# matters: on a busy machine Orca may fall behind. Needs orca, openbox, xdotool and
# dbus-update-activation-environment (dbus-bin); not in CI.
# Usage: scripts/orca-journey.sh [build directory]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/program-copy.sh
build=${1:-build/default}
[ -f "$build/CMakeCache.txt" ] || cmake --preset default
cmake --build "$build" --target vantrosel
if [ -z "${ORCA_JOURNEY_INSIDE:-}" ]; then
  ORCA_JOURNEY_INSIDE=1 exec timeout -k 5 300 dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
private_home "$work"
program=$(copy_program "$build" "$work/program")

source scripts/xvfb.sh
orca_display=${ORCA_DISPLAY:-142}
start_xvfb ":${orca_display#:}" -screen 0 800x600x24
# The session bus starts the accessibility registry on demand, with the environment it had
# when it started, which was before the X server: AT-SPI 2.56 (Debian 13) then gives up.
dbus-update-activation-environment DISPLAY
openbox 2>/dev/null &
pids+=($!)
orca --debug-file="$work/orca.log" 2>/dev/null &
orca_pid=$!
pids+=($orca_pid)
sleep 6
# Orca refuses to start where another of the same user runs ("Another screen reader process
# is already running"): a journey without it would print nothing and pass.
kill -0 "$orca_pid" 2>/dev/null || { echo "Orca did not start (another one running?)" >&2; exit 1; }
"$program" &
pids+=($!)
sleep 4

key() { xdotool key --delay 80 "$@"; sleep 1.5; }
enter() { xdotool type --delay 80 "$1"; sleep 1.5; }
key ctrl+a; enter "12:15"          # event time
key Tab; enter "716,4"             # place
key Tab; enter "6,5"               # the three speeds
key Tab; enter "3"
key Tab; enter "7"
key Tab; enter "10"                # added minutes
key Tab; key Down                 # jetzt, then fest: the cursor goes to the fixed time
enter "14:30"
key ctrl+s; key alt+n; enter "Rhein"; key alt+o
sleep 1; key Return               # "wird angelegt"
sleep 2
key ctrl+o; key Down; key Down; key alt+o
sleep 3
key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab   # to "Profile bearbeiten (löschen)"
key space; sleep 2
key Down; key Down; key alt+l; sleep 2
key alt+o; sleep 2

# Orca writes its log through a buffer: only once it has ended is the log whole.
kill "$orca_pid" 2>/dev/null || true
for _ in $(seq 50); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done
# What Orca spoke, without the echo of single keys. A phrase of several lines (a message
# box's text) goes on in lines without a time stamp: joined to one line.
awk '/^[0-9][0-9]:[0-9:.]* - / { if (said != "") print said; said = "" }
     /^[0-9:.]* - SPEECH OUTPUT: / { said = $0; next }
     said != "" { line = $0; sub(/^[ \t]+/, "", line); said = said " " line }
     END { if (said != "") print said }' "$work/orca.log" |
  sed "s/^[0-9:.]* - SPEECH OUTPUT: //; s/{.*}\$//" | grep -v "^'.\{1,12\} ' *\$" || true
grep -q "SPEECH OUTPUT" "$work/orca.log" || { echo "Orca said nothing" >&2; exit 1; }
