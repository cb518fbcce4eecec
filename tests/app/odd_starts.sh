#!/usr/bin/env bash
# Starts that users' environments make, under Xvfb; each must open the window. With stderr
# closed (or all three standard streams) the X connection must not take the closed stream's
# number, or Qt's first warning (here an unknown style asked for) goes into the X stream. A
# negative QT_SCALE_FACTOR must not reach Qt, whose first paint under a window manager would
# crash. Skipped (77) without Xvfb.
#   odd_starts.sh EXECUTABLE WORK_DIR
set -euo pipefail
exe=$1 work=$2
command -v Xvfb >/dev/null && command -v xwininfo >/dev/null || { echo "needs Xvfb and xwininfo"; exit 77; }
rm -rf "$work"
mkdir -p "$work/home/.config"
mkdir -m 700 "$work/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
pid="" wm=""
end_program() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
}
trap end_program EXIT
source "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb "" -screen 0 800x600x24
# The crash of a negative scale comes with a window manager's first resize.
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 0.5
fi
failures=0
for start in "stderr closed" "all three streams closed" "QT_SCALE_FACTOR=-1"; do
  case $start in
    "stderr closed") QT_STYLE_OVERRIDE=nonexistent QT_QPA_PLATFORM=xcb "$exe" 2>&- & ;;
    "all three streams closed")
      QT_STYLE_OVERRIDE=nonexistent QT_QPA_PLATFORM=xcb "$exe" <&- >&- 2>&- &
      ;;
    *) QT_SCALE_FACTOR=-1 QT_QPA_PLATFORM=xcb "$exe" 2>"$work/scale.err" & ;;
  esac
  pid=$!
  if ! wait_for_window Vantrosel; then
    echo "$start: the window did not appear"
    failures=$((failures + 1))
  fi
  sleep 0.5  # the first paint
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "$start: the program ended"
    failures=$((failures + 1))
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
done
grep -q "QT_SCALE_FACTOR=-1 ist kein Maßstab" "$work/scale.err" || {
  echo "no word on the dropped scale:"; cat "$work/scale.err"; failures=$((failures + 1)); }
[ "$failures" = 0 ]
