#!/bin/sh
# Runs a Windows program under Wine for the cross-built tests (CMAKE_CROSSCOMPILING_EMULATOR).
# WINEPATH (set by the build) finds the MinGW and Qt DLLs; without a WINEPREFIX of the
# caller's, the project's own prefix is used, never the user's ~/.wine.
: "${WINEPREFIX:=${VANTROSEL_WINEPREFIX:-${VANTROSEL_WIN_CACHE:-$HOME/.cache/vantrosel-win}/wineprefix}}"
: "${WINEDEBUG:=-all}"
: "${WINEDLLOVERRIDES:=mscoree,mshtml=}"
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
# wine64 directly: the "wine" wrapper only adds a warning about the missing 32-bit Wine.
if [ -x /usr/lib/wine/wine64 ]; then exec /usr/lib/wine/wine64 "$@"; fi
exec wine "$@"
