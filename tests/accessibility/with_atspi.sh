#!/usr/bin/env bash
# Runs a Python check against the real program as a screen reader meets it: its own Xvfb, its
# own D-Bus session (the accessibility bus and registry start on demand inside it), and a
# fresh home without any profile file. Everything ends with the check, at the latest after
# VANTROSEL_ATSPI_SECONDS.
# Usage: with_atspi.sh <program> <check.py> [arguments of the check]
# VANTROSEL_TEST_DISPLAY=N runs Xvfb as display :N; otherwise Xvfb picks a free one.
set -euo pipefail
program=$(realpath "$1")
check=$(realpath "$2")
shift 2

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  # Waited for, so that the next check can take the same display number.
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# -noreset: the AT-SPI library opens the display only to read where the accessibility bus is
# and closes it again; were that the only client, Xvfb would reset and could drop the
# program's connection while it is being set up ("could not connect to display").
if [ -n "${VANTROSEL_TEST_DISPLAY:-}" ]; then
  Xvfb ":$VANTROSEL_TEST_DISPLAY" -screen 0 640x480x24 -nolisten tcp -noreset 2>/dev/null &
  xvfb_pid=$!
  echo "$VANTROSEL_TEST_DISPLAY" >"$work/display"
  for _ in $(seq 100); do [ -S "/tmp/.X11-unix/X$VANTROSEL_TEST_DISPLAY" ] && break; sleep 0.1; done
  sleep 0.2
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "display :$VANTROSEL_TEST_DISPLAY is taken" >&2; exit 1; }
else
  Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
fi
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }

export DISPLAY=":$(cat "$work/display")"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME" && mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
# The session bus ends with the check and takes the accessibility bus with it.
timeout -k 5 "${VANTROSEL_ATSPI_SECONDS:-240}" \
  dbus-run-session -- /usr/bin/python3 "$check" "$program" "$@"
