#!/usr/bin/env bash
# Runs a Python check against the real program as a screen reader meets it: its own Xvfb, its
# own D-Bus session (the accessibility bus and registry start on demand inside it), and a
# fresh home without any profile file. Everything ends with the check, at the latest after
# VANTROSEL_ATSPI_SECONDS.
# Usage: with_atspi.sh <program> <check.py> [arguments of the check]
# VANTROSEL_TEST_DISPLAY=N runs Xvfb as display :N; otherwise start_xvfb picks one (scripts/xvfb.sh).
set -euo pipefail
program=$(realpath "$1")
check=$(realpath "$2")
shift 2

source "$(dirname "$0")/../../scripts/xvfb.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The server runs with -noreset (start_xvfb): the AT-SPI library opens the display only to
# read where the accessibility bus is and closes it again; were that the only client, Xvfb
# would reset and could drop the program's connection while it is being set up. It is waited
# for at the end, so that the next check can take the same display number.
start_xvfb "${VANTROSEL_TEST_DISPLAY:+:$VANTROSEL_TEST_DISPLAY}" -screen 0 640x480x24
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME" && mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
# The session bus ends with the check and takes the accessibility bus with it.
timeout -k 5 "${VANTROSEL_ATSPI_SECONDS:-240}" \
  dbus-run-session -- /usr/bin/python3 "$check" "$program" "$@"
