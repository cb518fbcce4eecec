#!/bin/sh
# Under a headless weston and no X server, the fixed-size main window asked to be maximized (as
# Qt's own title bar does on Wayland) must keep its size, and the program must end normally.
# Skipped (77) where weston or its headless backend is not installed.
#   wayland_keeps_size.sh CHECK_PROGRAM WORK_DIR [RUNS]
set -eu
check=$1 work=$2 runs=${3:-3}
command -v weston >/dev/null || { echo "weston is not installed"; exit 77; }
rm -rf "$work"
mkdir -p "$work/home/.config"
mkdir -m 700 "$work/run"
unset DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
socket=keeps-size
weston --backend=headless-backend.so --use-pixman --width=640 --height=480 \
  --socket="$socket" --idle-time=0 --log="$work/weston.log" &
weston_pid=$!
trap 'kill "$weston_pid" 2>/dev/null || true' EXIT
i=0
while [ ! -S "$XDG_RUNTIME_DIR/$socket" ] && [ "$i" -lt 100 ]; do
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
  i=$((i + 1))
done
if [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
  cat "$work/weston.log"
  echo "weston did not start (its headless backend may be missing)"
  exit 77
fi
export WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
failed=0
run=1
while [ "$run" -le "$runs" ]; do
  status=0
  timeout -k 2 15 "$check" || status=$?
  if [ "$status" != 0 ]; then
    echo "run $run ended with status $status"
    failed=$((failed + 1))
  fi
  run=$((run + 1))
done
[ "$failed" = 0 ]
