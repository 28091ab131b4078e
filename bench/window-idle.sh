#!/usr/bin/env bash
# What the window costs while the program only waits for a key: the CPU
# time of the program and of its X server, and how often the program's
# threads were woken, over a stretch of seconds. Two screens: the title,
# where nothing blinks, and a new data sheet, whose clock blinks its colon.
#
#   bench/window-idle.sh [VELNA_BINARY] [SECONDS]
#
# Runs on a virtual X server (Xvfb) of its own; the program's only drive and
# its home are a scratch directory.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
velna="$(realpath "${1:-$here/../build/velna}")"
seconds="${2:-10}"
[ -x "$velna" ] || { echo "window-idle: no program at $velna (build it first)" >&2; exit 2; }
for tool in Xvfb xdotool; do
  command -v "$tool" > /dev/null || { echo "window-idle: $tool is needed" >&2; exit 2; }
done

scratch="$(mktemp -d "${TMPDIR:-/tmp}/velna-idle-XXXXXX")"
xvfb_pid=""
velna_pid=""
finish() {
  [ -n "$velna_pid" ] && kill "$velna_pid" 2> /dev/null && wait "$velna_pid" 2> /dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null && wait "$xvfb_pid" 2> /dev/null
  rm -rf "$scratch"
}
trap finish EXIT
mkdir -p "$scratch/drive" "$scratch/home/config" "$scratch/home/data" "$scratch/home/state" "$scratch/home/cache"

# Xvfb picks a free display number and tells it through a pipe.
exec {number_fd}<> <(:)
Xvfb -displayfd "$number_fd" -screen 0 1280x1024x24 -nolisten tcp > "$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 -u "$number_fd" number || { echo "window-idle: Xvfb did not start" >&2; exit 1; }
exec {number_fd}>&-
display=":$number"

# CPU time of a process and all its threads in nanoseconds, as the
# scheduler counts it (the clock ticks of /proc/PID/stat are too coarse for
# a program that should use almost none).
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2> /dev/null | awk '{ n += $1 } END { printf "%d\n", n }'
}
# Context switches of all the threads of a process: how often they slept
# and were woken again.
switches() {
  cat /proc/"$1"/task/*/status 2> /dev/null |
    awk '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'
}

# Runs the program with the given arguments, lets it settle on its first
# key wait, then measures it for the given seconds.
measure() {
  local name="$1"
  shift
  env -i "PATH=/usr/bin:/bin" "DISPLAY=$display" "VELNA_DRIVES=A=$scratch/drive" "TEMP=$scratch/drive" \
    "HOME=$scratch/home" "XDG_CONFIG_HOME=$scratch/home/config" "XDG_DATA_HOME=$scratch/home/data" \
    "XDG_STATE_HOME=$scratch/home/state" "XDG_CACHE_HOME=$scratch/home/cache" "XDG_RUNTIME_DIR=$scratch/home" \
    "LC_ALL=C.UTF-8" "$velna" --scale=1 "$@" > "$scratch/velna.log" 2>&1 &
  velna_pid=$!
  if ! DISPLAY="$display" timeout 20 xdotool search --sync --onlyvisible --pid "$velna_pid" > /dev/null; then
    echo "window-idle: no window appeared ($(head -c 300 "$scratch/velna.log"))" >&2
    exit 1
  fi
  sleep 2
  local cpu0 x0 sw0 cpu1 x1 sw1
  cpu0="$(cpu_ns "$velna_pid")"
  x0="$(cpu_ns "$xvfb_pid")"
  sw0="$(switches "$velna_pid")"
  sleep "$seconds"
  cpu1="$(cpu_ns "$velna_pid")"
  x1="$(cpu_ns "$xvfb_pid")"
  sw1="$(switches "$velna_pid")"
  kill "$velna_pid"
  wait "$velna_pid" 2> /dev/null || true
  velna_pid=""
  awk -v n="$name" -v c=$((cpu1 - cpu0)) -v x=$((x1 - x0)) -v w=$((sw1 - sw0)) -v s="$seconds" \
    'BEGIN {
      printf "%-28s velna %8.2f ms CPU  Xvfb %8.2f ms CPU  %7.1f wake-ups/s  (over %d s)\n",
        n, c / 1e6, x / 1e6, w / s, s
    }'
}

echo "velna: $velna"
echo "load average: $(cut -d ' ' -f 1-3 /proc/loadavg) on $(nproc) CPUs"
measure "title (nothing blinks)" -
measure "new sheet (clock blinks)" -X
