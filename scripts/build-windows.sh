#!/usr/bin/env bash
# Builds Vantrosel for 64-bit Windows on Debian and packs the portable zip:
#   1. installs the Debian packages it needs (MinGW-w64, Wine, Qt's host tools);
#   2. builds Qt for Windows from Debian's own qt6-base source, once, into a cache outside
#      the tree (VANTROSEL_WIN_CACHE, default ~/.cache/vantrosel-win) that later runs reuse;
#   3. cross-builds the program and its tests, and runs the tests under Wine on Xvfb;
#   4. packs build/windows/vantrosel-<version>-win64.zip and the German setup beside it,
#      build/windows/vantrosel-<version>-setup.exe;
#   5. a crew's journey under Wine, with an old profile file in C:\windows: the unpacked zip,
#      then the silent install, the installed program and the silent uninstall; screenshots
#      at 100 % and 200 %.
# VANTROSEL_JOBS sets the build's parallelism (default: all cores). VANTROSEL_WIN_SKIP_TESTS=1
# leaves out step 3's test run, VANTROSEL_WIN_SKIP_CHECK=1 step 5. The screenshots go to
# build/windows/screenshots, or with VANTROSEL_WIN_REFRESH_DOCS=1 to docs/screenshots.
set -euo pipefail
source "$(dirname "$0")/windows-common.sh"
cd "$win_repo"

jobs=${VANTROSEL_JOBS:-$(nproc)}
build="$win_repo/build/windows"
host_tools="$win_repo/build/windows-host"

say() { printf '\n== %s\n' "$*"; }
elapsed() { printf '%s: %d s\n' "$1" $(($(date +%s) - $2)); }

# ---- 1. packages
say "Packages"
# qt6-base-dev gives Qt's host tools (moc, rcc, uic) of exactly the version built for Windows;
# qt6-svg-dev the build-time picture renderer; dpkg-dev apt-get source.
win_install "${win_core_packages[@]}" g++ qt6-base-dev qt6-svg-dev qt6-translations-l10n \
  fonts-liberation dpkg-dev xvfb xauth zip unzip imagemagick xdotool nsis
host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev)
# The Windows Qt is built from the source of the machine's own Qt, so that its host tools
# (moc, rcc, uic) match whatever Debian release this is.
qt_version=${host_qt#*:}
qt_version=${qt_version%%[+~-]*}
qt_prefix="$win_cache/qt-$qt_version-win64"
export VANTROSEL_WIN_QT="$qt_prefix"

# ---- 2. Qt for Windows
# deb-src entries for apt-get source, derived from the machine's own apt sources so that the
# source comes from wherever its packages come from. They live in a list file of their own,
# removed again (and apt's index with them) when the script ends.
src_list=/etc/apt/sources.list.d/vantrosel-src
src_added=0
remove_source_entries() {
  [ "$src_added" = 1 ] || return 0
  $win_sudo rm -f "$src_list.sources" "$src_list.list"
  $win_sudo apt-get -o DPkg::Lock::Timeout=900 update >/dev/null 2>&1 || true
  src_added=0
}
add_source_entries() {
  if grep -Eqs '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources \
       /etc/apt/sources.list.d/*.list; then
    return 0
  fi
  local file
  src_added=1
  $win_sudo rm -f "$src_list.sources" "$src_list.list"
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    sed -E 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb-src/' "$file" |
      $win_sudo tee -a "$src_list.sources" >/dev/null
    printf '\n' | $win_sudo tee -a "$src_list.sources" >/dev/null
  done
  if [ -f /etc/apt/sources.list ] && grep -Eq '^deb ' /etc/apt/sources.list; then
    sed -nE 's/^deb (.*)$/deb-src \1/p' /etc/apt/sources.list | $win_sudo tee "$src_list.list" >/dev/null
  fi
  if [ ! -s "$src_list.sources" ] && [ ! -s "$src_list.list" ]; then
    echo "No apt source found to add a deb-src entry beside" >&2
    exit 1
  fi
  $win_sudo apt-get -o DPkg::Lock::Timeout=900 update
}
cleanup() {
  remove_source_entries
  win_stop
}
trap cleanup EXIT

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
  remove_source_entries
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
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations"
cp "$build/app/vantrosel.exe" "$stage/"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
# Windows' own look: without it Qt falls back to the Windows 95 style.
cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp "$qt_prefix/translations/qtbase_de.qm" "$stage/translations/"
cp "$win_repo/LICENSE" "$stage/LICENSE.txt"
# Every DLL the executable and the plugin import, and theirs in turn, from Qt and MinGW; the
# system's own DLLs are left to Windows.
dll_dirs=("$qt_prefix/bin" "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
          "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")")
pending=("$stage/vantrosel.exe" "$stage/platforms/qwindows.dll" "$stage/styles/qwindowsvistastyle.dll")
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

# ---- the installer, of the same files
setup="$build/vantrosel-$version-setup.exe"
say "Building $(basename "$setup")"
# What is installed, folder by folder, and what uninstalling removes: exactly those files.
files_nsh="$build/zip/files.nsh"
unfiles_nsh="$build/zip/unfiles.nsh"
: >"$files_nsh"
: >"$unfiles_nsh"
(cd "$stage" && find . -type d | sort) | while read -r dir; do
  rel=${dir#./}
  [ "$dir" = . ] && rel=""
  win_rel=${rel//\//\\}
  printf 'SetOutPath "$INSTDIR%s"\n' "${win_rel:+\\$win_rel}" >>"$files_nsh"
  find "$stage/$rel" -maxdepth 1 -type f | sort | while read -r file; do
    printf 'File "%s"\n' "$file" >>"$files_nsh"
    base=$(basename "$file")
    printf 'Delete "$INSTDIR\\%s"\n' "${win_rel:+$win_rel\\}$base" >>"$unfiles_nsh"
  done
done
(cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
  printf 'RMDir "$INSTDIR\\%s"\n' "$(echo "${dir#./}" | sed 's|/|\\\\|g')" >>"$unfiles_nsh"
done
rm -f "$setup"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$setup" -DICON="$build/app/vantrosel.ico" \
  -DFILES="$files_nsh" -DUNFILES="$unfiles_nsh" "$win_repo/data/windows/vantrosel.nsi"
echo "$setup: $(du -k "$setup" | cut -f1) KB"

if [ "${VANTROSEL_WIN_SKIP_CHECK:-0}" != 1 ]; then

# ---- 5. a crew's journey under Wine
say "The zip and the setup under Wine"
if [ "${VANTROSEL_WIN_REFRESH_DOCS:-0}" = 1 ]; then
  shots="$win_repo/docs/screenshots"
else
  shots="$build/screenshots"
fi
mkdir -p "$shots"
wine_run() { "$win_repo/scripts/wine-run.sh" "$@"; }
fail() { echo "$*" >&2; exit 1; }
# Times New Roman is Windows' own; Wine draws it with its metric twin.
wine_run reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' \
  /d 'Liberation Serif' /f >/dev/null 2>&1
# The screen's scale, as Windows keeps it (96 is 100 %, 192 is 200 %). Wine reads it once a
# session, so the session starts anew.
set_dpi() {
  wine_run reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wineserver -k 2>/dev/null || true
  wineserver -p >/dev/null 2>&1 </dev/null || true
}
set_dpi 96
# A crew's old file as the original program left it: upper-case name in C:\windows,
# Windows-1252, CRLF, and a "Default" without "Normal", so that only taking the whole file
# over makes its profiles reachable.
old_file="$WINEPREFIX/drive_c/windows/VANTROSEL.INI"
old_copy="$build/old-VANTROSEL.INI"
find "$(dirname "$old_file")" -maxdepth 1 -iname vantrosel.ini -delete
printf '[Profile]\r\nDefault=1\r\nFlu\xdf=1\r\n\r\n[Default]\r\nMin=1\r\nMax=8\r\nVon wo=642,5\r\nOffset=15\r\n\r\n[Flu\xdf]\r\nNormal=3\r\n' >"$old_file"
cp "$old_file" "$old_copy"
roaming=$(find "$WINEPREFIX/drive_c/users" -maxdepth 3 -ipath '*/AppData/Roaming' | head -n1)
rm -rf "$roaming/Vantrosel"
program=""
scale=1
# The id of the window titled $1, waiting up to $2 half-seconds; fails the run if none shows.
wait_for_window() {
  local found=""
  for _ in $(seq "$2"); do
    found=$(xdotool search --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$found" ] && break
    sleep 0.5
  done
  [ -n "$found" ] || fail "The window \"$1\" did not show"
  echo "$found"
}
# A click at the place x y of the designed layout in window $1, at the screen's scale.
click_at() { xdotool mousemove --window "$1" $(($2 * scale)) $(($3 * scale)) click 1; }
# Starts the program at C:\ path $1 and waits for its main window (in $window).
start_program() {
  wine_run "$1" >/dev/null 2>&1 </dev/null &
  program=$!
  window=$(wait_for_window Vantrosel 60)
  sleep 3
}
stop_program() {
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
}
# Profil laden lists the old file's profiles: the second, "Fluß" (expected speed 3), is
# loaded; the load dialog is shot as $1 if given. Then Profil speichern into the first,
# "Default", and waits until file $2 holds the 3 there too.
load_and_save() {
  click_at "$window" 108 12
  local dialog
  dialog=$(wait_for_window "Profil laden" 20)
  click_at "$dialog" 30 55
  xdotool key --window "$dialog" Down
  sleep 0.5
  [ -n "$1" ] && import -window "$dialog" "$1"
  click_at "$dialog" 275 28
  sleep 1
  click_at "$window" 132 12
  dialog=$(wait_for_window "Profil speichern" 20)
  click_at "$dialog" 30 55
  sleep 0.5
  click_at "$dialog" 275 28
  for _ in $(seq 40); do
    [ "$(LC_ALL=C grep -c $'^Normal=3\r' "$2" 2>/dev/null)" = 2 ] && return 0
    sleep 0.5
  done
  fail "The profile \"Fluß\" of the old file was not loaded and saved into $2"
}
old_file_kept() {
  cmp -s "$old_file" "$old_copy" || fail "The old C:\\windows\\VANTROSEL.INI was changed"
}

# The unpacked zip: the old file is taken over beside the program, which saves there.
check_dir="$WINEPREFIX/drive_c/Vantrosel-check"
rm -rf "$check_dir"
mkdir -p "$check_dir"
unzip -q "$build/$name.zip" -d "$check_dir"
beside="$check_dir/$name/vantrosel.INI"
start_program "C:\\Vantrosel-check\\$name\\vantrosel.exe"
import -window "$window" "$shots/windows-wine.png"
cmp -s "$beside" "$old_copy" || fail "The zip's copy did not take the old file over beside itself"
load_and_save "$shots/windows-wine-dialog.png" "$beside"
# Printing with no printer in the prefix: a warning instead of nothing.
devices=$(wine_run reg query 'HKCU\Software\Microsoft\Windows NT\CurrentVersion\Devices' 2>/dev/null) ||
  devices=""
if ! grep -q REG_SZ <<<"$devices"; then
  click_at "$window" 48 12
  box=$(wait_for_window vantrosel.exe 20)
  import -window "$box" "$shots/windows-no-printer.png"
  xdotool key --window "$box" Return
  sleep 0.5
  echo "Printing without a printer warned (screenshot windows-no-printer.png)"
fi
stop_program
old_file_kept
echo "The unpacked zip took the old file over beside itself, listed its profiles and saved there"

# The setup, silent, per machine into Program Files.
installed="$WINEPREFIX/drive_c/Program Files/Vantrosel"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantrosel'
wine_run 'C:\Program Files\Vantrosel\uninstall.exe' /S >/dev/null 2>&1 </dev/null || true
rm -rf "$installed"
cp "$setup" "$WINEPREFIX/drive_c/vantrosel-setup.exe"
wine_run 'C:\vantrosel-setup.exe' /S </dev/null || fail "The silent setup failed"
[ -f "$installed/vantrosel.exe" ] && [ -f "$installed/styles/qwindowsvistastyle.dll" ] ||
  fail "The setup did not install into C:\\Program Files\\Vantrosel"
[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vantrosel.lnk" ] ||
  fail "The setup made no Start menu entry"
wine_run reg query "$uninstall_key" /v QuietUninstallString >/dev/null 2>&1 ||
  fail "The setup made no uninstall entry"
echo "Installed silently into C:\\Program Files\\Vantrosel, with Start menu and uninstall entries"
start_program 'C:\Program Files\Vantrosel\vantrosel.exe'
load_and_save "" "$roaming/Vantrosel/vantrosel.INI"
stop_program
old_file_kept
[ -e "$installed/vantrosel.INI" ] && fail "The installed program wrote beside itself"
echo "The installed program listed the old file's profiles and saved into %APPDATA%\\Vantrosel"

# Without the roaming folder the installed program makes it again, and writes nothing beside
# itself: Program Files is no place for a user's profiles.
mv "$roaming" "$roaming.away"
start_program 'C:\Program Files\Vantrosel\vantrosel.exe'
stop_program
[ -e "$installed/vantrosel.INI" ] && fail "Without %APPDATA% the program wrote beside itself"
[ -f "$roaming/Vantrosel/vantrosel.INI" ] || fail "Without %APPDATA% the program made no profile file there"
rm -rf "$roaming"
mv "$roaming.away" "$roaming"
echo "Without its roaming folder the installed program made it again and kept its profiles there"

# A running program: the setup over it and the uninstall refuse, and change nothing.
start_program 'C:\Program Files\Vantrosel\vantrosel.exe'
touch -d 2020-01-01 "$installed/vantrosel.exe"
status=0
wine_run 'C:\vantrosel-setup.exe' /S </dev/null >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] || fail "The setup over the running program ended with $status, not 2"
[ "$(date -r "$installed/vantrosel.exe" +%Y)" = 2020 ] || fail "The setup wrote over the running program"
wine_run 'C:\Program Files\Vantrosel\uninstall.exe' /S >/dev/null 2>&1 </dev/null || true
# The uninstaller runs on from a copy of itself; give it time to remove what it would.
sleep 8
[ -f "$installed/vantrosel.exe" ] && [ -f "$installed/uninstall.exe" ] &&
  [ -d "$installed/platforms" ] && wine_run reg query "$uninstall_key" >/dev/null 2>&1 ||
  fail "The uninstall removed parts of the running program"
stop_program
echo "The setup and the uninstall left the running program as it was"

# One install per machine: a setup into a second folder is refused, and the first keeps its
# uninstall entry.
status=0
wine_run 'C:\vantrosel-setup.exe' /S '/D=C:\Second' </dev/null >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] || fail "The setup into a second folder ended with $status, not 2"
[ ! -e "$WINEPREFIX/drive_c/Second/vantrosel.exe" ] || fail "The setup installed a second copy"
wine_run reg query "$uninstall_key" /v InstallLocation 2>/dev/null | grep -qi 'Program Files.Vantrosel' ||
  fail "The setup into a second folder took the first install's uninstall entry"
echo "A setup into a second folder was refused; the first install kept its entry"

# The native look at 200 %: the main window and the profile dialog.
set_dpi 192
scale=2
start_program 'C:\Program Files\Vantrosel\vantrosel.exe'
import -window "$window" "$shots/windows-wine-200.png"
click_at "$window" 108 12
dialog=$(wait_for_window "Profil laden" 20)
sleep 0.5
import -window "$dialog" "$shots/windows-wine-dialog-200.png"
xdotool key --window "$dialog" Escape
stop_program
set_dpi 96
scale=1

# The silent uninstall: the program goes, the user's profile file stays.
wine_run 'C:\Program Files\Vantrosel\uninstall.exe' /S </dev/null || fail "The silent uninstall failed"
# The uninstaller runs on from a copy of itself; its end shows in the folder.
for _ in $(seq 60); do
  [ -e "$installed" ] || break
  sleep 0.5
done
[ ! -e "$installed" ] || fail "The uninstall left C:\\Program Files\\Vantrosel: $(ls "$installed")"
[ ! -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vantrosel.lnk" ] ||
  fail "The uninstall left the Start menu entry"
! wine_run reg query "$uninstall_key" >/dev/null 2>&1 || fail "The uninstall left its registry key"
[ -f "$roaming/Vantrosel/vantrosel.INI" ] || fail "The uninstall removed the user's profile file"
old_file_kept
echo "Uninstalled silently; %APPDATA%\\Vantrosel\\vantrosel.INI and the old file stay"

# A folder that holds other files: the setup ends with 2 and writes no file, link or
# uninstall entry.
mkdir -p "$WINEPREFIX/drive_c/Tools"
echo "another program's" >"$WINEPREFIX/drive_c/Tools/Qt6Core.dll"
status=0
wine_run 'C:\vantrosel-setup.exe' /S '/D=C:\Tools' </dev/null >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] || fail "The setup into a folder of other files ended with $status, not 2"
! wine_run reg query "$uninstall_key" >/dev/null 2>&1 ||
  fail "The setup into a folder of other files wrote an uninstall entry"
[ ! -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vantrosel.lnk" ] ||
  fail "The setup into a folder of other files made a Start menu entry"
[ "$(cat "$WINEPREFIX/drive_c/Tools/Qt6Core.dll")" = "another program's" ] &&
  [ ! -e "$WINEPREFIX/drive_c/Tools/vantrosel.exe" ] || fail "The setup wrote into a folder of other files"
rm -rf "$WINEPREFIX/drive_c/Tools"
echo "A setup into a folder of other files ended with 2 and wrote nothing"
echo "Screenshots in $shots"
fi

if [ "$tests_failed" = 1 ]; then
  echo "Some tests failed under Wine (see above); the zip was made all the same" >&2
  exit 1
fi
