#!/usr/bin/env bash
# Runs the program in a Wayland-only session: a headless weston with no X server beside it,
# DISPLAY unset, so that the program's own platform choice takes Wayland. Checks that Qt's
# Wayland platform was loaded and saves weston's screenshot of the desktop. Then starts the
# program's windows VANTROSEL_WAYLAND_RUNS times (100 unless told), each time asking for the
# fixed-size main window to be maximized as Qt's title bar does and closing it with the door
# button: every run must keep the window's size and end, with status 0, within 15 seconds.
# Needs weston (the headless backend, weston-screenshooter) and qt6-wayland; not part of CI
# (about two seconds a run).
# Usage: scripts/wayland-check.sh [output PNG] [build directory]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/program-copy.sh
out=${1:-docs/screenshots/wayland-weston.png}
build=${2:-build/default}
[ -f "$build/CMakeCache.txt" ] || cmake --preset default
cmake --build "$build" --target vantrosel wayland_window_check

work=$(mktemp -d)
weston_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A private runtime directory and socket name, a copy without a profile file, no X at all.
unset DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
private_home "$work"
program=$(copy_program "$build" "$work")
socket=${VANTROSEL_WAYLAND_SOCKET:-vantrosel-wayland-$$}

# The pixman renderer, so that the screenshot has pixels; --debug lets weston-screenshooter
# take one without a privileged client.
weston --backend=headless-backend.so --use-pixman --width=640 --height=480 --debug \
  --socket="$socket" --idle-time=0 --log="$work/weston.log" &
weston_pid=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$work/weston.log" >&2; echo "weston did not start" >&2; exit 1; }
export WAYLAND_DISPLAY="$socket"

"$program" &
app_pid=$!
sleep 3  # start-up and the first paint
kill -0 "$app_pid" 2>/dev/null || { echo "the program ended" >&2; exit 1; }
if grep -q 'libqwayland' "/proc/$app_pid/maps"; then
  echo "the program runs on Qt's Wayland platform"
else
  echo "the program did not load Qt's Wayland platform" >&2
  exit 1
fi
(cd "$work" && weston-screenshooter)
shot=$(ls "$work"/wayland-screenshot-*.png | head -n 1)
mkdir -p "$(dirname "$out")"
cp "$shot" "$out"
echo "picture of the Wayland run: $out"
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=""

runs=${VANTROSEL_WAYLAND_RUNS:-100}
hung=0
failed=0
for run in $(seq "$runs"); do
  status=0
  timeout -k 2 15 "$build/tests/app/wayland_window_check" 2>>"$work/runs.log" || status=$?
  if [ "$status" = 124 ] || [ "$status" = 137 ]; then
    hung=$((hung + 1))
    echo "run $run did not end" >&2
  elif [ "$status" != 0 ]; then
    failed=$((failed + 1))
    echo "run $run ended with status $status" >&2
  fi
done
echo "$runs runs with a maximize request and a close: $hung did not end, $failed failed"
[ "$hung" = 0 ] && [ "$failed" = 0 ] || { tail -n 20 "$work/runs.log" >&2; exit 1; }
