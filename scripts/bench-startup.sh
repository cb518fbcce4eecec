#!/usr/bin/env bash
# Start-up and peak memory of the real program's three windows against an empty Qt Widgets
# window, both up to their first paint on an X server of their own (Xvfb). Builds nothing:
#   scripts/bench-startup.sh BUILD_DIR [RUNS]
# BUILD_DIR holds bench/ui/bench_startup and bench/ui/bench_empty_window (a Release build);
# RUNS is hyperfine's number of timed runs per program (default 100, after 20 warm-up runs).
set -euo pipefail

usage() { echo "usage: $0 BUILD_DIR [RUNS]" >&2; exit 2; }
[ $# -ge 1 ] && [ $# -le 2 ] || usage
build=$(cd "$1" && pwd) || usage
runs=${2:-100}
warmup=20
memory_runs=9
case $runs in '' | *[!0-9]*) usage ;; esac

startup="$build/bench/ui/bench_startup"
empty="$build/bench/ui/bench_empty_window"
for program in "$startup" "$empty"; do
  [ -x "$program" ] || { echo "missing $program: build the targets bench_startup and bench_empty_window" >&2; exit 1; }
done
for tool in Xvfb hyperfine /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing $tool (see debian-packages.txt)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# One X server for every run; -displayfd picks a free display and reports its number.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r -t 10 display_number <"$work/display" || { cat "$work/xvfb.log" >&2; exit 1; }

export DISPLAY=":$display_number" QT_QPA_PLATFORM=xcb
# No profile file of the user's and no stray settings: both programs start from nothing.
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
# No session bus on a bare X server: without this, every run would fork to look for
# dbus-launch along PATH, which measures the PATH rather than the program.
export DBUS_SESSION_BUS_ADDRESS=disabled:

hyperfine --shell=none --warmup "$warmup" --runs "$runs" --style basic \
  --export-csv "$work/times.csv" \
  --command-name vantrosel "$startup" \
  --command-name "empty window" "$empty"

# Median of the maximum resident set size over several runs, in KiB.
peak_rss() {
  local i
  for ((i = 0; i < memory_runs; i++)); do
    /usr/bin/time -v "$1" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 }'
  done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
rss_startup=$(peak_rss "$startup")
rss_empty=$(peak_rss "$empty")

# hyperfine's CSV: command,mean,stddev,median,user,system,min,max (seconds). The verdict
# compares the means; medians and minimums are shown as well, since load from elsewhere on the
# machine only ever adds time, and a spread above a tenth of the mean is flagged.
awk -F, -v rss_startup="$rss_startup" -v rss_empty="$rss_empty" -v runs="$runs" -v memory_runs="$memory_runs" '
  NR == 2 { mean_s = $2; sd_s = $3; median_s = $4; min_s = $7 }
  NR == 3 { mean_e = $2; sd_e = $3; median_e = $4; min_e = $7 }
  END {
    time_ratio = mean_s / mean_e
    rss_ratio = rss_startup / rss_empty
    printf "\n| Program | Start-up to first paint (mean ± sd, %d runs) | median | min | Peak RSS (median of %d) |\n", runs, memory_runs
    printf "|---|---|---|---|---|\n"
    printf "| vantrosel (three windows) | %.1f ms ± %.1f ms | %.1f ms | %.1f ms | %.1f MiB |\n", mean_s * 1000, sd_s * 1000, median_s * 1000, min_s * 1000, rss_startup / 1024
    printf "| empty Qt window | %.1f ms ± %.1f ms | %.1f ms | %.1f ms | %.1f MiB |\n", mean_e * 1000, sd_e * 1000, median_e * 1000, min_e * 1000, rss_empty / 1024
    printf "| ratio | %.2f (target <= 1.30: %s) | %.2f | %.2f | %.2f (target <= 1.20: %s) |\n",
      time_ratio, time_ratio <= 1.3 ? "met" : "NOT met", median_s / median_e, min_s / min_e,
      rss_ratio, rss_ratio <= 1.2 ? "met" : "NOT met"
    if (sd_s > mean_s / 10 || sd_e > mean_e / 10)
      printf "\nnote: a spread above 10%% of the mean; the machine was busy, so rerun for a verdict\n"
  }' "$work/times.csv"
