#!/bin/sh
# Where a portable copy keeps its profiles, from the names the system gives: a folder and a
# home whose names are not UTF-8 (a Latin-1 "ä", as an unpacked Windows archive or a FAT stick
# gives them), and relative XDG variables, which count as unset: in each case the start takes
# the old file over from the home's .config into the program's own folder. A relative HOME
# counts as unset as well.
#   odd_places.sh EXECUTABLE WORK_DIR
set -eu
exe=$1 work=$2
name=$(basename "$exe")
failures=0
run() {  # what, home, folder, then the environment's XDG values
  what=$1 home=$2 dir=$3 config=$4 data=$5
  mkdir -p "$home/.config" "$dir" "$work/rel/.config"
  cp "$exe" "$dir/$name"
  printf '[Profile]\r\nDefault=1\r\n\r\n[Default]\r\nNormal=7\r\n' >"$home/.config/$name.INI"
  printf '[Profile]\r\nDefault=1\r\n\r\n[Default]\r\nNormal=9\r\n' >"$work/rel/.config/$name.INI"
  status=0
  (cd "$work/rel" && HOME="$home" XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$data" \
    timeout -k 2 3 "$dir/$name" -platform offscreen) >/dev/null 2>&1 || status=$?
  if [ "$status" != 124 ]; then
    echo "$what: the program did not keep running (status $status)"
    failures=$((failures + 1))
  elif ! cmp -s "$home/.config/$name.INI" "$dir/$name.INI"; then
    echo "$what: the old file was not taken over beside the program; there:"
    ls -a "$dir"
    failures=$((failures + 1))
  fi
}
rm -rf "$work"
mkdir -p "$work"
latin1=$(printf 'Eins\344tze')
run "a folder of a Latin-1 name" "$work/home" "$work/$latin1" "" ""
run "a home of a Latin-1 name" "$work/$latin1-home" "$work/program" "" ""
run "relative XDG variables" "$work/home2" "$work/program2" ".config" "data"
# A relative HOME counts as unset too: the file under the folder started from is not taken.
mkdir -p "$work/rel/relhome/.config" "$work/program3"
cp "$exe" "$work/program3/$name"
printf '[Profile]\r\nDefault=1\r\n\r\n[Default]\r\nNormal=9\r\n' >"$work/rel/relhome/.config/$name.INI"
(cd "$work/rel" && HOME=relhome XDG_CONFIG_HOME= XDG_DATA_HOME= \
  timeout -k 2 3 "$work/program3/$name" -platform offscreen) >/dev/null 2>&1 || true
if cmp -s "$work/rel/relhome/.config/$name.INI" "$work/program3/$name.INI"; then
  echo "a relative HOME: the file under the folder started from was taken over"
  failures=$((failures + 1))
fi
rm -rf "$work"
[ "$failures" = 0 ]
