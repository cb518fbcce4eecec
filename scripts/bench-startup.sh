#!/usr/bin/env bash
# Start-up and peak memory of the real program's three windows against three yardsticks: a
# plain Qt window with the main window's texts in its fonts, the same window asking for its
# fonts through the program's own font functions, and an empty Qt Widgets window; each up to
# its first paint on an X server of their own (Xvfb). Builds nothing:
#   scripts/bench-startup.sh BUILD_DIR [RUNS] [BEFORE_DIR]
# BUILD_DIR holds bench/ui/bench_startup, bench_same_texts, bench_same_texts_program_fonts and
# bench_empty_window (a Release build); RUNS is the number of timed runs per program (default 300, a multiple of 5);
# BEFORE_DIR, another build's bench_startup, runs in the same rounds, for a change's effect.
# BENCH_DISPLAY=N runs the X server as display :N instead of the first free one.
# BENCH_CALLGRIND=1 counts each program's instructions once under callgrind (repeatable
# where times are not).
set -euo pipefail

usage() { echo "usage: $0 BUILD_DIR [RUNS] [BEFORE_DIR]" >&2; exit 2; }
[ $# -ge 1 ] && [ $# -le 3 ] || usage
build=$(cd "$1" && pwd) || usage
runs=${2:-300}
per_round=5
memory_runs=9
pause=0.05
case $runs in '' | *[!0-9]* | 0*) usage ;; esac  # no leading 0: bash reads it as octal
[ "$runs" -ge "$per_round" ] && [ $((runs % per_round)) -eq 0 ] || usage
rounds=$((runs / per_round))

# The programs and their names in the table; the first is the one measured.
programs=("$build/bench/ui/bench_startup" "$build/bench/ui/bench_same_texts"
          "$build/bench/ui/bench_empty_window" "$build/bench/ui/bench_same_texts_program_fonts")
names=("vantrosel (three windows)" "same texts, plain Qt window" "empty Qt window"
       "same texts, the program's font choice")
if [ $# -eq 3 ]; then
  before=$(cd "$3" && pwd) || usage
  programs+=("$before/bench/ui/bench_startup")
  names+=("vantrosel, before")
fi
for program in "${programs[@]}"; do
  [ -x "$program" ] || { echo "missing $program: build the targets bench_startup, bench_same_texts, bench_same_texts_program_fonts and bench_empty_window" >&2; exit 1; }
done
tools=(Xvfb hyperfine /usr/bin/time)
[ "${BENCH_CALLGRIND:-0}" = 1 ] && tools+=(valgrind)
for tool in "${tools[@]}"; do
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
# No profile file of the user's and no stray settings: every program starts from nothing.
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
# No session bus on a bare X server: without this, every run would fork to look for
# dbus-launch along PATH, which measures the PATH rather than the program.
export DBUS_SESSION_BUS_ADDRESS=disabled:

# hyperfine in short rounds whose order turns by one program each time (A B C, B C A, ...): on
# a shared machine the speed drifts within a minute, and one long block per program would put
# that drift into the ratios. The pause before each run lets the previous run's exit finish
# (the kernel freeing its memory, the X server its resources), so no run pays for another.
count=${#programs[@]}
for ((round = 0; round < rounds; round++)); do
  order=()
  for ((i = 0; i < count; i++)); do order+=("${programs[(round + i) % count]}"); done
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
# Instructions of one run under callgrind, in millions; "-" when not asked for.
instructions() {
  [ "${BENCH_CALLGRIND:-0}" = 1 ] || { echo "-"; return; }
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
    awk '/Collected :/ { printf "%.1f M", $NF / 1e6 }'
}
# One line per program for the table: path, name, peak RSS, instructions.
for ((i = 0; i < count; i++)); do
  printf '%s\t%s\t%s\t%s\n' "${programs[i]}" "${names[i]}" "$(peak_rss "${programs[i]}")" \
    "$(instructions "${programs[i]}")"
done >"$work/programs.tsv"

# Each round's CSV row: command,mean,stddev,median,user,system,min,max (seconds), for equal
# numbers of runs, so the overall mean is the mean of the rounds' means and the spread pools
# their variances. The verdicts compare the means; the median of the rounds' medians and the
# minimum are shown as well, since load from elsewhere on the machine only ever adds time.
awk -v runs="$runs" -v memory_runs="$memory_runs" '
  function median(list, n,   i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && list[j - 1] > list[j]; j--) {
      t = list[j]; list[j] = list[j - 1]; list[j - 1] = t
    }
    return n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2
  }
  FNR == NR { split($0, f, "\t"); count++; path[count] = f[1]; name[count] = f[2]
              rss[count] = f[3]; ins[count] = f[4]; index_of[f[1]] = count; next }
  {
    split($0, f, ","); p = index_of[f[1]]
    n[p]++; sum[p] += f[2]; square[p] += f[3] * f[3] + f[2] * f[2]; med[p, n[p]] = f[4]
    if (!(p in low) || f[7] < low[p]) low[p] = f[7]
  }
  function ratio_row(label, a, b, target) {
    printf "| %s | %.2f%s | %.2f | %.2f | %.2f | %s |\n", label, mean[a] / mean[b],
      target == "" ? "" : sprintf(" (target <= %s: %s)", target, mean[a] / mean[b] <= target + 0 ? "met" : "NOT met"),
      middle[a] / middle[b], low[a] / low[b], rss[a] / rss[b],
      ins[a] == "-" ? "-" : sprintf("%.3f", ins[a] / ins[b])
  }
  END {
    for (p = 1; p <= count; p++) {
      mean[p] = sum[p] / n[p]; sd[p] = sqrt(square[p] / n[p] - mean[p] * mean[p])
      for (i = 1; i <= n[p]; i++) m[i] = med[p, i]
      middle[p] = median(m, n[p])
      if (sd[p] > mean[p] / 10) busy = 1
    }
    printf "\n| Program | Start-up to first paint (mean ± sd, %d runs) | median | min | Peak RSS (median of %d) | instructions |\n", runs, memory_runs
    printf "|---|---|---|---|---|---|\n"
    for (p = 1; p <= count; p++)
      printf "| %s | %.1f ms ± %.1f ms | %.1f ms | %.1f ms | %.1f MiB | %s |\n", name[p], mean[p] * 1000,
        sd[p] * 1000, middle[p] * 1000, low[p] * 1000, rss[p] / 1024, ins[p]
    ratio_row("ratio to the same texts", 1, 2, "1.00")
    ratio_row("ratio to the same texts in the font choice of the program", 1, 4, "")
    ratio_row("ratio to the empty window", 1, 3, "1.30")
    if (count == 5) ratio_row("before, to the same texts", 5, 2, "")
    if (rss[1] / rss[3] > 1.2) printf "\npeak memory above 1.20 x the empty window: NOT met\n"
    if (busy) printf "\nnote: a spread above 10%% of the mean; the machine was busy, so rerun for a verdict\n"
  }' "$work/programs.tsv" "$work/times.csv"
