#!/usr/bin/env bash
# Checks that every C++ file of the tree is formatted as clang-format formats it. clang-format
# releases disagree on a few constructs (14 writes `struct stat info {};` and `T C::*member`,
# 19 `info{}` and `C::* member`), so the check runs only with the release named in
# .clang-format and says so when the machine has another.
set -euo pipefail
cd "$(dirname "$0")/.."
wanted=$(sed -n 's/^# Formatted with clang-format \([0-9][0-9]*\)\..*/\1/p' .clang-format)
[ -n "$wanted" ] || { echo ".clang-format names no clang-format release" >&2; exit 1; }
tool=""
for candidate in "clang-format-$wanted" clang-format; do
  command -v "$candidate" >/dev/null || continue
  major=$("$candidate" --version | sed -n 's/.*clang-format version \([0-9][0-9]*\)\..*/\1/p')
  if [ "$major" = "$wanted" ]; then tool=$candidate; break; fi
done
if [ -z "$tool" ]; then
  echo "format check skipped: the tree is formatted with clang-format $wanted, which is not installed"
  exit 0
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
"$tool" --dry-run --Werror "${files[@]}"
echo "format check: ${#files[@]} files as $tool formats them"
