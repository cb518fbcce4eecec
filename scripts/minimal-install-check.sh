#!/usr/bin/env bash
# Installs the Debian package into a minimal root of this machine's own Debian release
# (debootstrap --variant=minbase; bookworm on Debian 12, trixie on Debian 13: the package is
# built against this machine's libraries) with nothing but what the package declares, starts it there under Xvfb and takes a picture
# of the screen, to check by eye that every text is drawn in a proportional face and nothing
# is clipped. Needs root, debootstrap, xvfb and imagemagick; not part of CI (it downloads a
# Debian base system).
# Usage: scripts/minimal-install-check.sh [output PNG] [build directory] [root directory]
# The mirror is the one this machine's apt sources use for its release.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots/minimal-install.png}
build=${2:-build/default}
root=${3:-/work/minroot}
export VANTROSEL_XVFB_DISPLAY=${VANTROSEL_XVFB_DISPLAY:-:73}

[ "$(id -u)" -eq 0 ] || { echo "run as root (debootstrap, chroot)" >&2; exit 1; }
for tool in debootstrap Xvfb import xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool missing" >&2; exit 1; }
done

suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$suite" ] || { echo "this machine's release has no code name in /etc/os-release" >&2; exit 1; }

# The first URI for the release in the deb822 sources, else in a one-line "deb" source; either
# kind of file may be missing.
shopt -s nullglob
deb822=(/etc/apt/sources.list.d/*.sources)
one_line=(/etc/apt/sources.list.d/*.list)
[ -f /etc/apt/sources.list ] && one_line=(/etc/apt/sources.list "${one_line[@]}")
mirror=""
if [ ${#deb822[@]} -gt 0 ]; then
  mirror=$(awk -v suite="$suite" 'tolower($1) == "uris:" { uri = $2 }
             tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i == suite) { print uri; exit } }' \
             "${deb822[@]}")
fi
if [ -z "$mirror" ] && [ ${#one_line[@]} -gt 0 ]; then
  mirror=$(awk -v suite="$suite" '$1 == "deb" && $0 ~ (" " suite " ") {
             for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' "${one_line[@]}")
fi
[ -n "$mirror" ] || { echo "no $suite mirror in the apt sources" >&2; exit 1; }

# The package of the build tree.
[ -f "$build/CMakeCache.txt" ] || cmake --preset default
cmake --build "$build"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/vantrosel_*.deb | head -n 1)

if [ ! -x "$root/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase "$suite" "$root" "$mirror"
fi
root_suite=$(. "$root/etc/os-release" && echo "${VERSION_CODENAME:-}")
[ "$root_suite" = "$suite" ] ||
  { echo "$root holds ${root_suite:-another release}, not $suite: name another root directory" >&2; exit 1; }

mounted=()
cleanup() {
  app_pid=$(cat "$root/tmp/vantrosel.pid" 2>/dev/null || true)
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || true; done
}
trap cleanup EXIT
# The X socket directory is shared, so that the program in the root finds the host's Xvfb.
[ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
for dir in proc sys dev tmp/.X11-unix; do
  mkdir -p "$root/$dir"
  mount --bind "/$dir" "$root/$dir"
  mounted+=("$root/$dir")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"

# Only what the package declares: no recommended packages either.
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
in_root apt-get update -qq
DEBIAN_FRONTEND=noninteractive in_root apt-get install -y -qq --no-install-recommends \
  "/tmp/$(basename "$deb")"
echo "== installed font packages and the fonts fontconfig offers"
in_root dpkg-query -W -f '${db:Status-Abbrev} ${Package} ${Version}\n' 'fonts-*' | grep '^ii'
in_root fc-list : family style | sort
echo "== fontconfig's answer for the generic name, and the program's own family"
in_root fc-match "Sans Serif"
in_root fc-match "Liberation Sans"
in_root vantrosel --version

source scripts/xvfb.sh
start_xvfb "" -screen 0 640x480x24

chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$DISPLAY" \
  XDG_RUNTIME_DIR=/tmp/runtime-root sh -c 'mkdir -p -m 700 /tmp/runtime-root; vantrosel & echo $! > /tmp/vantrosel.pid; wait' &
wait_for_window Vantrosel
sleep 2  # the first paint
mkdir -p "$(dirname "$out")"
import -window root "$out"
echo "picture of the minimal install: $out"
