#!/usr/bin/env bash
# Builds Vantrosel for 64-bit Windows on Debian and packs the portable zip:
#   1. installs the Debian packages it needs (MinGW-w64, Wine, Qt's host tools);
#   2. builds Qt for Windows from Debian's own qt6-base source, once, into a cache outside
#      the tree (VANTROSEL_WIN_CACHE, default ~/.cache/vantrosel-win) that later runs reuse;
#   3. cross-builds the program and its tests, and runs the tests under Wine on Xvfb;
#   4. packs build/windows/vantrosel-<version>-win64.zip;
#   5. starts the packed program under Wine: screenshot, and the old profile file in C:\windows.
# VANTROSEL_JOBS sets the build's parallelism (default: all cores). VANTROSEL_WIN_SKIP_TESTS=1
# leaves out step 3's test run, VANTROSEL_WIN_SKIP_CHECK=1 step 5.
set -euo pipefail
source "$(dirname "$0")/windows-common.sh"
cd "$win_repo"

jobs=${VANTROSEL_JOBS:-$(nproc)}
qt_version=6.4.2
qt_prefix="$win_cache/qt-$qt_version-win64"
build="$win_repo/build/windows"
host_tools="$win_repo/build/windows-host"
export VANTROSEL_WIN_QT="$qt_prefix"

say() { printf '\n== %s\n' "$*"; }
elapsed() { printf '%s: %d s\n' "$1" $(($(date +%s) - $2)); }

# ---- 1. packages
say "Packages"
# qt6-base-dev gives Qt's host tools (moc, rcc, uic) of exactly the version built for Windows;
# qt6-svg-dev the build-time picture renderer; dpkg-dev apt-get source.
win_install "${win_core_packages[@]}" g++ qt6-base-dev qt6-svg-dev qt6-translations-l10n \
  dpkg-dev zip imagemagick x11-utils xdotool
host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev)
case "$host_qt" in
  "$qt_version"+*) ;;
  *) echo "qt6-base-dev is $host_qt; the Windows Qt is $qt_version and needs the same host tools" >&2
     exit 1 ;;
esac

# ---- 2. Qt for Windows
# A deb-src entry beside each apt source the machine already has, derived from it at run
# time, so that apt-get source fetches from wherever this machine's packages come from.
add_source_entries() {
  if grep -Eqs '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources \
       /etc/apt/sources.list.d/*.list; then
    return 0
  fi
  local list=/etc/apt/sources.list.d/vantrosel-deb-src
  local made=0 file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    sed -E 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb-src/' "$file" |
      $win_sudo tee -a "$list.sources" >/dev/null
    printf '\n' | $win_sudo tee -a "$list.sources" >/dev/null
    made=1
  done
  if [ -f /etc/apt/sources.list ] && grep -Eq '^deb ' /etc/apt/sources.list; then
    sed -nE 's/^deb (.*)$/deb-src \1/p' /etc/apt/sources.list | $win_sudo tee "$list.list" >/dev/null
    made=1
  fi
  if [ "$made" = 0 ]; then
    echo "No apt source found to add a deb-src entry beside" >&2
    exit 1
  fi
  $win_sudo apt-get -o DPkg::Lock::Timeout=900 update
}

# Direct2D stays on: without it the platform plugin and PrintSupport do not link in 6.4.
# Debian's source lacks the wintab sources that tablet events need. The bundled zlib, libpng,
# libjpeg, PCRE2, HarfBuzz and FreeType keep the DLL set to Qt's own. Test is for the window
# tests only and stays out of the zip.
qt_options=(-xplatform win32-g++ -qt-host-path /usr -release -shared -strip
            -nomake examples -nomake tests
            -no-opengl -no-dbus -no-icu -no-feature-tabletevent
            -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml
            -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype)
# A Qt built with other options or for other host tools is built anew.
qt_stamp="$host_qt ${qt_options[*]}"

build_qt() {
  local src_root="$win_cache/qt-src"
  local start
  start=$(date +%s)
  add_source_entries
  if [ ! -d "$src_root/qtbase" ]; then
    rm -rf "$src_root"
    mkdir -p "$src_root"
    (cd "$src_root" && apt-get source --download-only "qt6-base=$host_qt" &&
       dpkg-source --no-check -x ./*.dsc qtbase)
  fi
  local qt_build="$win_cache/qt-build"
  rm -rf "$qt_build" "$qt_prefix"
  mkdir -p "$qt_build"
  (cd "$qt_build" &&
     "$src_root/qtbase/configure" -prefix "$qt_prefix" "${qt_options[@]}" \
       -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$win_toolchain" \
       -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" &&
     cmake --build . --parallel "$jobs" &&
     cmake --install .)
  rm -rf "$qt_build" "$src_root"
  echo "$qt_stamp" >"$qt_prefix/.vantrosel-qt-built"
  elapsed "Qt build" "$start"
}

say "Qt $qt_version for Windows in $qt_prefix"
if [ "$(cat "$qt_prefix/.vantrosel-qt-built" 2>/dev/null)" = "$qt_stamp" ]; then
  echo "Reusing the Qt built before"
else
  build_qt
fi
[ "${VANTROSEL_WIN_QT_ONLY:-0}" = 1 ] && exit 0
