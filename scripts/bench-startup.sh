#!/usr/bin/env bash
# Start-up and peak memory of the real program's three windows against an empty Qt Widgets
# window, both up to their first paint on an X server of their own (Xvfb). Builds nothing:
#   scripts/bench-startup.sh BUILD_DIR [RUNS]
# BUILD_DIR holds bench/ui/bench_startup and bench/ui/bench_empty_window (a Release build);
# RUNS is the number of timed runs per program (default 300, a multiple of 5).
# BENCH_DISPLAY=N runs the X server as display :N instead of the first free one.
set -euo pipefail

usage() { echo "usage: $0 BUILD_DIR [RUNS]" >&2; exit 2; }
[ $# -ge 1 ] && [ $# -le 2 ] || usage
build=$(cd "$1" && pwd) || usage
runs=${2:-300}
per_round=5
memory_runs=9
pause=0.05
case $runs in '' | *[!0-9]*) usage ;; esac
[ "$runs" -ge "$per_round" ] && [ $((runs % per_round)) -eq 0 ] || usage
rounds=$((runs / per_round))

startup="$build/bench/ui/bench_startup"
empty="$build/bench/ui/bench_empty_window"
for program in "$startup" "$empty"; do
  [ -x "$program" ] || { echo "missing $program: build the targets bench_startup and bench_empty_window" >&2; exit 1; }
done
for tool in Xvfb hyperfine /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing $tool (see debian-packages.txt)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One X server for every run (started with -noreset: a bare X server resets itself whenever
# its last client leaves, recompiling the keymap in an xkbcomp child, about 20 ms of server
# work that the next run would wait for; a desktop's X server does nothing of the kind between
# two program starts).
source "$(dirname "$0")/xvfb.sh"
where=""
if [ -n "${BENCH_DISPLAY:-}" ]; then
  case $BENCH_DISPLAY in *[!0-9]*) usage ;; esac
  where=":$BENCH_DISPLAY"
fi
start_xvfb "$where" -screen 0 1280x1024x24

export QT_QPA_PLATFORM=xcb
# No profile file of the user's and no stray settings: both programs start from nothing.
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
# No session bus on a bare X server: without this, every run would fork to look for
# dbus-launch along PATH, which measures the PATH rather than the program.
export DBUS_SESSION_BUS_ADDRESS=disabled:

# hyperfine in short rounds that swap the two programs' order each time (A B, B A, ...): on a
# shared machine the speed drifts within a minute, and one long block per program would put
# that drift into the ratio. The pause before each run lets the previous run's exit finish
# (the kernel freeing its memory, the X server its resources), so no run pays for another.
for ((round = 0; round < rounds; round++)); do
  if ((round % 2 == 0)); then order=("$startup" "$empty"); else order=("$empty" "$startup"); fi
  hyperfine --shell=none --warmup 2 --runs "$per_round" --prepare "sleep $pause" \
    --style none --export-csv "$work/round.csv" "${order[@]}" >/dev/null
  tail -n +2 "$work/round.csv" >>"$work/times.csv"
done

# Median of the maximum resident set size over several runs, in KiB.
peak_rss() {
  local i
  for ((i = 0; i < memory_runs; i++)); do
    /usr/bin/time -v "$1" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 }'
  done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
rss_startup=$(peak_rss "$startup")
rss_empty=$(peak_rss "$empty")

# Each round's CSV row: command,mean,stddev,median,user,system,min,max (seconds), for equal
# numbers of runs, so the overall mean is the mean of the rounds' means and the spread pools
# their variances. The verdict compares the means; the median of the rounds' medians and the
# minimum are shown as well, since load from elsewhere on the machine only ever adds time.
awk -F, -v startup="$startup" -v rss_startup="$rss_startup" -v rss_empty="$rss_empty" \
  -v runs="$runs" -v memory_runs="$memory_runs" '
  function median(list, n,   i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && list[j - 1] > list[j]; j--) {
      t = list[j]; list[j] = list[j - 1]; list[j - 1] = t
    }
    return n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2
  }
  {
    p = ($1 == startup) ? "s" : "e"
    n[p]++; sum[p] += $2; square[p] += $3 * $3 + $2 * $2; med[p, n[p]] = $4
    if (!(p in low) || $7 < low[p]) low[p] = $7
  }
  END {
    for (p in n) {
      mean[p] = sum[p] / n[p]; sd[p] = sqrt(square[p] / n[p] - mean[p] * mean[p])
      for (i = 1; i <= n[p]; i++) m[i] = med[p, i]
      middle[p] = median(m, n[p])
    }
    time_ratio = mean["s"] / mean["e"]
    rss_ratio = rss_startup / rss_empty
    printf "\n| Program | Start-up to first paint (mean ± sd, %d runs) | median | min | Peak RSS (median of %d) |\n", runs, memory_runs
    printf "|---|---|---|---|---|\n"
    printf "| vantrosel (three windows) | %.1f ms ± %.1f ms | %.1f ms | %.1f ms | %.1f MiB |\n", mean["s"] * 1000, sd["s"] * 1000, middle["s"] * 1000, low["s"] * 1000, rss_startup / 1024
    printf "| empty Qt window | %.1f ms ± %.1f ms | %.1f ms | %.1f ms | %.1f MiB |\n", mean["e"] * 1000, sd["e"] * 1000, middle["e"] * 1000, low["e"] * 1000, rss_empty / 1024
    printf "| ratio | %.2f (target <= 1.30: %s) | %.2f | %.2f | %.2f (target <= 1.20: %s) |\n",
      time_ratio, time_ratio <= 1.3 ? "met" : "NOT met", middle["s"] / middle["e"], low["s"] / low["e"],
      rss_ratio, rss_ratio <= 1.2 ? "met" : "NOT met"
    if (sd["s"] > mean["s"] / 10 || sd["e"] > mean["e"] / 10)
      printf "\nnote: a spread above 10%% of the mean; the machine was busy, so rerun for a verdict\n"
  }' "$work/times.csv"
