# Sourced by the scripts that show windows on an X server of their own (Xvfb):
#   source scripts/xvfb.sh
#   start_xvfb [DISPLAY] [Xvfb options...]   # e.g. start_xvfb "" -screen 0 640x480x24
#   wait_for_window TITLE                    # after starting a program
# start_xvfb returns once the server accepts clients, exports DISPLAY and stops the server when
# the script exits, after the EXIT trap the script had set before (so its own clean-up, such as
# ending the program it started, still runs first). An empty DISPLAY takes
# $VANTROSEL_XVFB_DISPLAY (such as :99) when set, else the first free display.

xvfb_pid=""
_xvfb_dir=""

stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
  [ -n "$_xvfb_dir" ] && rm -rf "$_xvfb_dir"
  _xvfb_dir=""
}

start_xvfb() {
  local where=${1:-${VANTROSEL_XVFB_DISPLAY:-}}
  shift || true
  local options=("$@")
  command -v Xvfb >/dev/null || { echo "Xvfb missing (package xvfb)" >&2; return 1; }
  _xvfb_dir=$(mktemp -d)
  mkfifo "$_xvfb_dir/display"
  # The script's own EXIT trap first, then the server's end. trap -p prints
  # "trap -- 'command' EXIT": the command is the third word.
  local previous
  previous=$(trap -p EXIT)
  if [ -n "$previous" ]; then
    eval "set -- $previous"
    # Not stopped by a failing step of the script's own clean-up under set -e.
    trap "{ $3; } || true; stop_xvfb" EXIT
  else
    trap stop_xvfb EXIT
  fi
  # -displayfd: the server writes its display number once it accepts connections (and picks a
  # free one when none is given). -noreset: a bare X server resets whenever its last client
  # leaves, recompiling the keymap, which the next client would wait for.
  Xvfb ${where:+"$where"} -displayfd 3 -nolisten tcp -noreset "${options[@]}" \
    3>"$_xvfb_dir/display" 2>"$_xvfb_dir/log" &
  xvfb_pid=$!
  local number=""
  if ! read -r -t 10 number <"$_xvfb_dir/display" || [ -z "$number" ]; then
    cat "$_xvfb_dir/log" >&2
    echo "Xvfb ${where} did not start" >&2
    stop_xvfb
    return 1
  fi
  export DISPLAY=":$number"
}

# Waits until a top-level window of that title is mapped on $DISPLAY (10 s at most).
wait_for_window() {
  local title=$1 i
  command -v xwininfo >/dev/null || { echo "xwininfo missing (package x11-utils)" >&2; return 1; }
  for i in $(seq 100); do
    # Not grep -q: ending at the first match would stop xwininfo by SIGPIPE in a long tree (a
    # window manager's), which a caller's pipefail counts as not found.
    xwininfo -root -tree 2>/dev/null | grep -F "\"$title\"" >/dev/null && return 0
    sleep 0.1
  done
  echo "the window \"$title\" did not appear on $DISPLAY" >&2
  return 1
}
