#!/usr/bin/env bash
# The batch job against gnuplot doing the same work: a table of X and six
# series is read, each series gets a straight-line fit, and the points and
# fits are drawn and written as a 640x400 PNG. Both run as whole processes,
# in turns (the order swapped every pair, so that a load that comes and goes
# falls on both alike), once on 500 rows and once on 50. Prints the median
# wall time and the median CPU time (user and system) of each, their ratios
# and the peak resident memory of each. The CPU time is the fairer measure
# on a busy machine.
#
#   bench/compare-peers.sh [VELNA_BINARY] [PAIRS]
#
# Without gnuplot only our own figures are printed. Every run happens in a
# scratch directory that is the program's only drive and home.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
velna="$(realpath "${1:-$here/../build/velna}")"
pairs="${2:-15}"
[ -x "$velna" ] || { echo "compare-peers: no program at $velna (build it first)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "compare-peers: /usr/bin/time is needed for the peak memory" >&2; exit 2; }
gnuplot="$(command -v gnuplot || true)"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/velna-peers-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/drive" "$scratch/home/config" "$scratch/home/data" "$scratch/home/state" "$scratch/home/cache"
cd "$scratch/drive"
# Only these variables reach the programs. They are set in this shell rather
# than by env -i for each run, whose own start would be timed with the run
# and costs about a millisecond, a fair part of our export.
for name in $(compgen -e); do unset "$name"; done
export PATH=/usr/bin:/bin VELNA_DRIVES="A=$scratch/drive" TEMP="$scratch/drive" HOME="$scratch/home" \
  XDG_CONFIG_HOME="$scratch/home/config" XDG_DATA_HOME="$scratch/home/data" XDG_STATE_HOME="$scratch/home/state" \
  XDG_CACHE_HOME="$scratch/home/cache" LC_ALL=C

# Rising lines with noise, the same numbers on every run of the script.
make_table() {
  awk -v rows="$1" 'BEGIN {
    srand(7); printf "X"; for (s = 1; s <= 6; ++s) printf "\tY%d", s; printf "\n"
    for (i = 1; i <= rows; ++i) {
      x = i * 50.0 / rows; printf "%g", x
      for (s = 1; s <= 6; ++s) printf "\t%.4f", s * 2 + s * 0.3 * x + (rand() - 0.5) * s
      printf "\n"
    }
  }' > "$2"
}

gnuplot_job() {
  local table="$1"
  {
    echo "set terminal png size 640,400"
    echo "set output 'gnuplot.png'"
    echo "set datafile columnheaders"
    echo "set fit quiet"
    echo "set fit logfile '/dev/null'"
    local plot="plot"
    for s in 1 2 3 4 5 6; do
      echo "f$s(x) = a$s * x + b$s"
      echo "fit f$s(x) '$table' using 1:$((s + 1)) via a$s, b$s"
      plot+=" '$table' using 1:$((s + 1)) with points pt $s title columnhead, f$s(x) notitle,"
    done
    echo "${plot%,}"
  } > "gnuplot-$table.gp"
}

# Median of the numbers on stdin.
median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Wall time and CPU time of one run in microseconds, on one line; a failed
# run stops the script. The CPU time, user and system together, comes from a
# second run under perf stat, whose own start would spoil the wall time;
# without perf it is what the shell's time keyword gives, to the millisecond.
perf="$(command -v perf || true)"
[ -n "$perf" ] && ! "$perf" stat -x, -e task-clock -o /dev/null true 2> /dev/null && perf=""
timed() {
  local start end cpu TIMEFORMAT='%3U %3S'
  # Everything between the two readings of the clock happens in this shell:
  # a command substitution around the run would add the fork and exit of a
  # second shell to every run's time, a fair part of a run as short as ours.
  start="${EPOCHREALTIME/./}"
  if ! { time "$@" > /dev/null 2> run.err; } 2> run.time; then
    echo "compare-peers: failed: $* ($(head -c 300 run.err))" >&2
    exit 1
  fi
  end="${EPOCHREALTIME/./}"
  cpu="$(awk '{ printf "%d", ($1 + $2) * 1000000 }' run.time)"
  if [ -n "$perf" ]; then
    "$perf" stat -x, -e task-clock -o run.cpu "$@" > /dev/null 2> run.err
    cpu="$(awk -F, '$3 == "task-clock" { printf "%d", $1 * 1000 }' run.cpu)"
  fi
  echo "$((end - start)) $cpu"
}

# Peak resident memory in KiB, the largest of three runs.
peak_kib() {
  local most=0 kib
  for _ in 1 2 3; do
    kib="$(/usr/bin/time -f '%M' "$@" 2>&1 > /dev/null | tail -n 1)"
    [ "$kib" -gt "$most" ] && most="$kib"
  done
  echo "$most"
}

ours=("$velna" --export=velna.png --scale=1)
echo "velna:   $velna"
echo "gnuplot: ${gnuplot:-not installed, so only the batch job itself is measured}"
echo "pairs:   $pairs, load average: $(cut -d ' ' -f 1-3 /proc/loadavg) on $(nproc) CPUs"
if [ -n "$perf" ]; then
  echo "cpu:     task-clock by perf stat"
else
  echo "cpu:     user and system time by the shell, to the millisecond (perf is not installed)"
fi
# What any process costs here, for reading the times below: the start and
# end of /bin/true, timed the same way.
: > true.times
for ((i = 0; i < pairs; ++i)); do timed /bin/true >> true.times; done
true_us="$(cut -d ' ' -f 1 true.times | median)"
awk -v t="$true_us" 'BEGIN { printf "floor:   /bin/true %.2f ms\n", t / 1000 }'
for rows in 500 50; do
  table="table$rows.txt"
  make_table "$rows" "$table"
  gnuplot_job "$table"
  : > ours.times
  : > theirs.times
  for ((i = 0; i < pairs; ++i)); do
    if [ -z "$gnuplot" ]; then
      timed "${ours[@]}" "$table" >> ours.times
    elif ((i % 2 == 0)); then
      timed "${ours[@]}" "$table" >> ours.times
      timed "$gnuplot" "gnuplot-$table.gp" >> theirs.times
    else
      timed "$gnuplot" "gnuplot-$table.gp" >> theirs.times
      timed "${ours[@]}" "$table" >> ours.times
    fi
  done
  ours_us="$(cut -d ' ' -f 1 ours.times | median)"
  ours_cpu="$(cut -d ' ' -f 2 ours.times | median)"
  ours_kib="$(peak_kib "${ours[@]}" "$table")"
  awk -v r="$rows" -v t="$ours_us" -v c="$ours_cpu" -v m="$ours_kib" \
    'BEGIN { printf "%4d rows  velna   %8.2f ms  cpu %8.2f ms  peak %6.1f MiB\n", r, t / 1000, c / 1000, m / 1024 }'
  if [ -n "$gnuplot" ]; then
    theirs_us="$(cut -d ' ' -f 1 theirs.times | median)"
    theirs_cpu="$(cut -d ' ' -f 2 theirs.times | median)"
    theirs_kib="$(peak_kib "$gnuplot" "gnuplot-$table.gp")"
    awk -v r="$rows" -v t="$theirs_us" -v c="$theirs_cpu" -v m="$theirs_kib" -v o="$ours_us" -v oc="$ours_cpu" 'BEGIN {
      printf "%4d rows  gnuplot %8.2f ms  cpu %8.2f ms  peak %6.1f MiB\n", r, t / 1000, c / 1000, m / 1024
      printf "%4d rows  velna takes %.3f of gnuplot\047s time (%.1f times as fast)\n", r, o / t, t / o
      if (oc > 0) printf "%4d rows  velna takes %.3f of gnuplot\047s CPU time (%.1f times as fast)\n", r, oc / c, c / oc
    }'
  fi
done
