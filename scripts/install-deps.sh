#!/usr/bin/env bash
# Installs the Debian packages listed in debian-packages.txt (or the packages named as
# arguments) that are not installed yet. A name with CLANG_MAJOR in it is the package for the
# clang the machine has (libclang-rt-CLANG_MAJOR-dev: clang 14 on Debian 12, 19 on Debian 13),
# so it is resolved once clang itself is installed.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
wanted=("$@")
if [ ${#wanted[@]} -eq 0 ]; then
  while read -r pkg; do
    [ -z "$pkg" ] && continue
    case "$pkg" in \#*) continue ;; esac
    wanted+=("$pkg")
  done <"$here/debian-packages.txt"
fi
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
updated=0

install_missing() {
  local missing=() pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  # Waits for another apt run (an update in the background, a second script) to finish.
  if [ "$updated" = 0 ]; then
    $sudo apt-get -o DPkg::Lock::Timeout=900 update
    updated=1
  fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y \
    --no-install-recommends "${missing[@]}"
}

plain=() per_clang=()
for pkg in "${wanted[@]}"; do
  case "$pkg" in *CLANG_MAJOR*) per_clang+=("$pkg") ;; *) plain+=("$pkg") ;; esac
done
install_missing "${plain[@]}"
[ ${#per_clang[@]} -eq 0 ] && exit 0

command -v clang >/dev/null || { echo "clang is not installed, needed for: ${per_clang[*]}" >&2; exit 1; }
major=$(clang --version | sed -n 's/.*clang version \([0-9][0-9]*\)\..*/\1/p' | head -n 1)
[ -n "$major" ] || { echo "cannot read clang's version from: $(clang --version | head -n 1)" >&2; exit 1; }
install_missing "${per_clang[@]//CLANG_MAJOR/$major}"
