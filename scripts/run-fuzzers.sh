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
  log=$(mktemp)
  echo "== $(basename "$target") for ${seconds}s"
  # The status is taken apart from the output, so that a crash shows its whole report
  # (the stack comes long before the last lines) and the clean-up still runs.
  status=0
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/" \
    "$corpus" >"$log" 2>&1 || status=$?
  if [ "$status" -eq 0 ]; then tail -n 12 "$log"; else head -c 30000 "$log"; fi
  rm -rf "$corpus" "$log"
  [ "$status" -eq 0 ] || { echo "fuzz target $(basename "$target") failed"; exit "$status"; }
done < <(find "$build/fuzz" -type f -name 'fuzz_*' -perm -u+x | sort)
[ "$found" = 1 ] || { echo "no fuzz targets found in $build"; exit 1; }
