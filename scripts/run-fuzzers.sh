#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time each; fails on the first crash
# or sanitizer report.
set -euo pipefail
build=${1:?build directory}
seconds=${2:-20}
found=0
while IFS= read -r target; do
  found=1
  corpus=$(mktemp -d)
  echo "== $(basename "$target") for ${seconds}s"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "$corpus" 2>&1 | tail -n 12
  status=${PIPESTATUS[0]}
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz target $(basename "$target") failed"; exit "$status"; }
done < <(find "$build/fuzz" -type f -name 'fuzz_*' -perm -u+x | sort)
[ "$found" = 1 ] || { echo "no fuzz targets found in $build"; exit 1; }
