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
  fonts-liberation dpkg-dev xvfb xauth zip unzip imagemagick xdotool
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
# Qt's German texts, built with Debian's Qt translations: the same files serve every system.
mkdir -p "$qt_prefix/translations"
cp /usr/share/qt6/translations/qtbase_de.qm "$qt_prefix/translations/"
[ "${VANTROSEL_WIN_QT_ONLY:-0}" = 1 ] && exit 0

# ---- 3. the program and its tests
tests_failed=0
say "The picture renderer, built for this machine"
start=$(date +%s)
cmake -S . -B "$host_tools" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTROSEL_BUILD_TESTS=OFF \
  -DVANTROSEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$host_tools" --target vantrosel_render_icon

say "Vantrosel and its tests for Windows in $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$win_toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DVANTROSEL_WERROR=ON -DCMAKE_PREFIX_PATH="$qt_prefix" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
  -DVANTROSEL_HOST_RENDER_ICON="$host_tools/ui/vantrosel_render_icon"
trap win_stop EXIT
# The window tests' discovery at build time loads QtGui, which needs the X server under Wine.
win_start_xvfb
win_prefix
cmake --build "$build" --parallel "$jobs"
elapsed "Program and tests build" "$start"

if [ "${VANTROSEL_WIN_SKIP_TESTS:-0}" != 1 ]; then
  say "Tests under Wine"
  start=$(date +%s)
  # A failed test fails the run, at its end: the zip is still made, to be looked at.
  # Under Wine on a loaded machine a window's activation now and then comes too late for a
  # test's modal run, or a test program fails to start; such a test gets one more try, and a
  # real fault fails twice.
  ctest --test-dir "$build" --output-on-failure -j "${VANTROSEL_TEST_JOBS:-4}" \
    --repeat until-pass:2 || tests_failed=1
  elapsed "Tests under Wine" "$start"
fi

# ---- 4. the zip
version=$(win_version)
[ -n "$version" ] || { echo "No project(VERSION) in CMakeLists.txt" >&2; exit 1; }
name="vantrosel-$version-win64"
say "Packing $name.zip"
if [ ! -f "$win_repo/LICENSE" ]; then
  echo "LICENSE is missing at the top of the tree; the zip carries the licence" >&2
  exit 1
fi
stage="$build/zip/$name"
rm -rf "$build/zip" "$build/$name.zip"
mkdir -p "$stage/platforms" "$stage/translations"
cp "$build/app/vantrosel.exe" "$stage/"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt_prefix/translations/qtbase_de.qm" "$stage/translations/"
cp "$win_repo/LICENSE" "$stage/LICENSE.txt"
# Every DLL the executable and the plugin import, and theirs in turn, from Qt and MinGW; the
# system's own DLLs are left to Windows.
dll_dirs=("$qt_prefix/bin" "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
          "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")")
pending=("$stage/vantrosel.exe" "$stage/platforms/qwindows.dll")
while [ ${#pending[@]} -gt 0 ]; do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  for dll in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
    [ -e "$stage/$dll" ] && continue
    for dir in "${dll_dirs[@]}"; do
      if [ -f "$dir/$dll" ]; then
        cp "$dir/$dll" "$stage/"
        pending+=("$stage/$dll")
        break
      fi
    done
  done
done
# Qt was stripped when installed; the program and the MinGW runtime are stripped here.
find "$stage" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded
(cd "$build/zip" && zip -qr9 "$build/$name.zip" "$name")
echo "$build/$name.zip: $(du -k "$build/$name.zip" | cut -f1) KB packed, $(du -sk "$stage" | cut -f1) KB unpacked"
(cd "$build/zip" && find "$name" -type f | sort)

if [ "${VANTROSEL_WIN_SKIP_CHECK:-0}" != 1 ]; then

# ---- 5. the packed program under Wine
say "The packed program under Wine"
check_dir="$WINEPREFIX/drive_c/Vantrosel-check"
rm -rf "$check_dir"
mkdir -p "$check_dir"
unzip -q "$build/$name.zip" -d "$check_dir"
# Times New Roman is Windows' own; Wine draws it with its metric twin.
"$win_repo/scripts/wine-run.sh" reg add 'HKCU\Software\Wine\Fonts\Replacements' \
  /v 'Times New Roman' /d 'Liberation Serif' /f >/dev/null 2>&1
# A crew's old file as the original program left it: upper-case name in C:\windows,
# Windows-1252, CRLF. Its "Default" holds a non-empty "Normal", so start-up reads it.
old_file="$WINEPREFIX/drive_c/windows/VANTROSEL.INI"
find "$(dirname "$old_file")" -maxdepth 1 -iname vantrosel.ini -delete
printf '[Profile]\r\nDefault=1\r\nFlu\xdf=1\r\n\r\n[Default]\r\nNormal=4,5\r\nMin=1\r\nMax=8\r\nVon wo=642,5\r\nOffset=15\r\n\r\n[Flu\xdf]\r\nNormal=3\r\n' >"$old_file"
rm -f "$check_dir/$name/vantrosel.INI"
exe="C:\\Vantrosel-check\\$name\\vantrosel.exe"
program=""
# The id of the window titled $1, waiting up to $2 half-seconds; fails the run if none shows.
wait_for_window() {
  local found=""
  for _ in $(seq "$2"); do
    found=$(xdotool search --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$found" ] && break
    sleep 0.5
  done
  [ -n "$found" ] || { echo "The window \"$1\" did not show" >&2; exit 1; }
  echo "$found"
}
# Starts the packed program and waits for its main window (in $window).
start_program() {
  "$win_repo/scripts/wine-run.sh" "$exe" >/dev/null 2>&1 </dev/null &
  program=$!
  window=$(wait_for_window Vantrosel 60)
  sleep 3
}
stop_program() {
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
}
# A save through the window, as a user makes it: $1 as expected speed, the save button, the
# first profile in the dialog (Default), OK; then waits until file $2 holds the value, so
# that the program is not ended before its write on a slow machine.
save_default() {
  xdotool mousemove --window "$window" 160 153 click --repeat 3 1
  sleep 0.5
  xdotool type --delay 100 "$1"
  sleep 0.5
  xdotool mousemove --window "$window" 132 12 click 1
  local dialog
  dialog=$(wait_for_window "Profil speichern" 20)
  xdotool mousemove --window "$dialog" 30 55 click 1
  sleep 0.5
  xdotool mousemove --window "$dialog" 275 28 click 1
  for _ in $(seq 40); do
    LC_ALL=C grep -q "^Normal=$1"$'\r' "$2" 2>/dev/null && return 0
    sleep 0.5
  done
}
start_program
shot="$win_repo/docs/screenshots/windows-wine.png"
mkdir -p "$(dirname "$shot")"
import -window "$window" "$shot"
echo "Screenshot: $shot"

# Start-up settled on the old file, so the save goes there.
save_default 6 "$old_file"
stop_program
# The save kept the old file's name, its encoding and its line ends, and wrote the new value.
LC_ALL=C grep -q $'Flu\xdf=1\r' "$old_file" && LC_ALL=C grep -q $'^Normal=6\r' "$old_file" &&
  LC_ALL=C grep -q $'^Datum=' "$old_file" && [ -f "$old_file" ] || {
  echo "The save did not reach C:\\windows\\VANTROSEL.INI as it should:" >&2
  ls "$(dirname "$old_file")" | grep -i vantrosel >&2 || true
  exit 1
}
echo "Saved into C:\\windows\\VANTROSEL.INI, still Windows-1252 with CRLF"
# And loaded again by the next start: the screenshot shows 6 as expected speed.
start_program
import -window "$window" "$win_repo/docs/screenshots/windows-wine-saved.png"
stop_program
echo "Screenshot after the save and a new start: docs/screenshots/windows-wine-saved.png"

# An installed copy, under Program Files, saves in the user's application data instead.
rm -f "$old_file"
installed="$WINEPREFIX/drive_c/Program Files/Vantrosel"
rm -rf "$installed"
cp -r "$check_dir/$name" "$installed"
roaming=$(find "$WINEPREFIX/drive_c/users" -maxdepth 3 -ipath '*/AppData/Roaming' | head -n1)
rm -rf "$roaming/Vantrosel"
exe="C:\\Program Files\\Vantrosel\\vantrosel.exe"
start_program
save_default 7 "$roaming/Vantrosel/vantrosel.INI"
stop_program
if ! LC_ALL=C grep -q $'^Normal=7\r' "$roaming/Vantrosel/vantrosel.INI" 2>/dev/null ||
   [ -e "$installed/vantrosel.INI" ]; then
  echo "The installed copy did not save into %APPDATA%\\Vantrosel" >&2
  exit 1
fi
echo "The installed copy saved into %APPDATA%\\Vantrosel\\vantrosel.INI"
fi

if [ "$tests_failed" = 1 ]; then
  echo "Some tests failed under Wine (see above); the zip was made all the same" >&2
  exit 1
fi
