# Shared by the Windows scripts: packages, the Wine prefix, the Xvfb display and the cross
# configure step. Sourced, not run.

win_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
win_cache=${VANTROSEL_WIN_CACHE:-$HOME/.cache/vantrosel-win}
win_toolchain="$win_repo/cmake/mingw-w64-toolchain.cmake"
# The test display; one of the numbers this project may use.
win_display=${VANTROSEL_WIN_DISPLAY:-:78}

win_sudo=""
[ "$(id -u)" -ne 0 ] && win_sudo="sudo"

# Installs the Debian packages given that are not installed yet.
win_install() { bash "$win_repo/scripts/install-deps.sh" "$@"; }

# What cross-building and running the tests under Wine needs; fonts-wine holds the fonts
# that Wine's own prefix setup does not find.
win_core_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64
                   fonts-wine)

# A Wine prefix of our own (name: its folder in the cache), set up once, with Wine's fonts
# where Windows programs look. Start Xvfb first where windows are shown: the prefix's desktop
# process takes the display it finds.
win_prefix() {
  export WINEPREFIX=${VANTROSEL_WINEPREFIX:-$win_cache/${1:-wineprefix}}
  export WINEARCH=win64
  export WINEDEBUG=${WINEDEBUG:--all}
  # No Mono or Gecko installer dialogs while the prefix is made.
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
  mkdir -p "$(dirname "$WINEPREFIX")"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Making the Wine prefix $WINEPREFIX"
    "$win_repo/scripts/wine-run.sh" wineboot --init >/dev/null 2>&1 </dev/null || true
    wineserver -w
  fi
  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  mkdir -p "$fonts"
  cp -n /usr/share/wine/fonts/*.ttf "$fonts/"
  # One server for every test: without it each start pays 2-3 s for a server of its own. It
  # and the prefix's services get no output of ours: a test whose pipe they held open would
  # never be seen to end.
  wineserver -p >/dev/null 2>&1 </dev/null || true  # fails when one runs already
  "$win_repo/scripts/wine-run.sh" wineboot >/dev/null 2>&1 </dev/null || true
}

source "$win_repo/scripts/xvfb.sh"
# An X server for anything that loads QtGui: Wine needs one even for offscreen Qt. Started
# after the script's EXIT trap is set, so that the trap still stops it.
win_start_xvfb() {
  start_xvfb "$win_display" -screen 0 "${1:-1280x1024x24}"
}

win_stop() {
  stop_xvfb
  if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi
}

# The version of the program, from project(VERSION) in CMakeLists.txt.
win_version() {
  sed -n 's/^project([^)]*VERSION \([0-9][0-9.]*\).*/\1/p' "$win_repo/CMakeLists.txt" | head -n1
}
