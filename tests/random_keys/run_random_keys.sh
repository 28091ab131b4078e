#!/usr/bin/env bash
# Runs the program on random keys, seed after seed, each run in a scratch
# directory of its own: drive A: holds data and text files, C: is a scratch
# home, TEMP and the printer file lie inside it, and a sentinel folder beside
# the drives must come through untouched. A run that crashes, trips a
# sanitizer, or neither ends nor runs out of keys in time is a finding; its
# keys and log are kept.
#
#   run_random_keys.sh VELNA GENERATOR [FIRST_SEED [LAST_SEED [KEYS [BUDGET_S [TIMEOUT_S [TARGET_KEYS]]]]]]
#
# Seeds go round the entry points: the option list, the title screen, -X,
# a start file of six series, a start text file. The run stops after the last
# seed, when BUDGET_S seconds have passed, or when the program has read
# TARGET_KEYS keys, whichever comes first. Keys read are counted from the
# generator's progress snaps, so a run that quits early counts only what it
# read.
set -uo pipefail
velna="$(realpath "$1")"
generator="$(realpath "$2")"
first="${3:-1}"
last="${4:-1000000}"
keys="${5:-2000}"
budget="${6:-90}"
timeout_s="${7:-60}"
target="${8:-0}"  # stop once this many keys were read; 0: no such limit

root="$(mktemp -d "${TMPDIR:-/tmp}/velna-random-keys.XXXXXX")"
findings=0
runs=0
typed=0
started=$SECONDS
entries=("usage" "title" "sheet" "six" "text")

for ((seed = first; seed <= last; seed++)); do
  ((SECONDS - started < budget)) || break
  ((target == 0 || typed < target)) || break
  work="$root/$seed"
  mkdir -p "$work/snap" "$work/a" "$work/home" "$work/tmp" "$work/state" "$work/outside"
  echo "must stay" >"$work/outside/sentinel"
  "$generator" fixture "$work/a" || { echo "cannot write the fixture"; exit 2; }
  "$generator" keys "$seed" "$keys" >"$work/keys"
  # A table on the clipboard, with a header and a cell that is no number.
  printf 'conc\tsignal\r\n1\t0.5\r\n2\tn/a\r\n4\t2.25\r\n' >"$work/clipboard.txt"
  entry="${entries[seed % ${#entries[@]}]}"
  args=()
  case "$entry" in
    usage) ;;
    title) args=("-") ;;
    sheet) args=("-X") ;;
    six) args=("SIX.QD3") ;;
    text) args=("MEASURE.CSV") ;;
  esac
  (
    cd "$work/a" &&
      env -u VELNA -u DISPLAY -u WAYLAND_DISPLAY \
        VELNA_DRIVES="A=$work/a;C=$work/home" HOME="$work/home" TEMP="$work/tmp" TMP="$work/tmp" \
        XDG_DATA_HOME="$work/home/.local/share" XDG_STATE_HOME="$work/state" \
        XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" \
        VELNA_PRINTER="$work/printer.prn" VELNA_PRINTER_FORMAT=raw \
        timeout --signal=KILL "$timeout_s" "$velna" --headless --keys-file="$work/keys" \
        --snap="$work/snap/" --clipboard="$work/clipboard.txt" --time=2026-12-21T10:00:00 "${args[@]}"
  ) >"$work/log" 2>&1
  status=$?
  runs=$((runs + 1))
  # Keys the program read: all of them when it waited for more, else as far
  # as the last progress snap.
  if [ "$status" -eq 3 ]; then
    typed=$((typed + keys))
  else
    last_snap="$(ls "$work/snap" | sed -n 's/^k\([0-9]*\)\.txt$/\1/p' | sort -n | tail -n 1)"
    typed=$((typed + ${last_snap:-0}))
  fi
  problem=""
  case "$status" in
    0 | 1 | 3) ;;
    137) problem="hang: neither ended nor ran out of keys in ${timeout_s} s" ;;
    *) problem="exit status $status" ;;
  esac
  if grep -qE 'AddressSanitizer|LeakSanitizer|runtime error:' "$work/log"; then
    problem="sanitizer report"
  fi
  if [ "$(cat "$work/outside/sentinel" 2>/dev/null)" != "must stay" ] || [ "$(ls -A "$work/outside")" != "sentinel" ]; then
    problem="the folder beside the drives was changed"
  fi
  if [ -n "$problem" ]; then
    findings=$((findings + 1))
    echo "FINDING seed $seed ($entry): $problem; keys and log in $work"
    tail -n 20 "$work/log"
  else
    rm -rf "$work"
  fi
done

echo "random keys: $runs runs, $typed keys read, $findings findings, $((SECONDS - started)) s"
[ "$findings" -eq 0 ] && rm -rf "$root"
[ "$findings" -eq 0 ]
