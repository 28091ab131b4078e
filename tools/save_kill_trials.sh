#!/usr/bin/env bash
# Kills the program with SIGKILL in the middle of saving over an existing data
# file, again and again, and checks after every kill that the data file is
# whole (the old one, or the whole new one once the rename is through) and
# that nothing else is left that a listing would show. The steps are the host
# calls of one save, found in a traced run; strace stops the program on
# entering the chosen call, so every gap between two calls is tried. Every
# fourth trial is killed after a random delay instead, as a user would.
#
#   tools/save_kill_trials.sh VELNA_BINARY [TRIALS | each]
#
# TRIALS defaults to 1000; "each" kills once at every step. Exit status 0 when
# every trial held, 1 when one did not, 77 where strace cannot trace.
set -euo pipefail

binary="$(realpath "$1")"
trials="${2:-1000}"
command -v strace >/dev/null || { echo "strace is not installed" >&2; exit 77; }

scratch="$(mktemp -d "${TMPDIR:-/tmp}/velna-kill-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
# The program sees only the scratch directory: its drive, its temporary
# files and its home.
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/.local/share"
export XDG_STATE_HOME="$scratch/home/.local/state" XDG_CONFIG_HOME="$scratch/home/.config"
export TEMP="$scratch/temp"
unset VELNA TMP
# The leak check at the end of a sanitized run cannot work under a tracer.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
mkdir -p "$HOME" "$TEMP"

# A new input of one series; the second set of rows is saved over the first.
old_rows='F2 "1" F1 "1" ENTER "5" ENTER "2" ENTER "6" ENTER '
new_rows='F2 "1" F1 "1" ENTER "2" ENTER "2" ENTER "4" ENTER "3" ENTER "8" ENTER '
save_new="$new_rows"'F7 "old     " ENTER "Y"'

# run_in DIR KEYS [COMMAND PREFIX...]: the program on drive A: = DIR.
run_in() {
  local dir="$1" keys="$2"
  shift 2
  # The outer redirection takes the shell's own word on the kill.
  (cd "$dir" && VELNA_DRIVES="A=$dir" "$@" "$binary" --headless --keys="$keys" \
    --snap="$scratch/snap-" --time=2024-01-02T09:05:30 -X >/dev/null 2>"$scratch/stderr") 2>/dev/null
}

mkdir "$scratch/first"
run_in "$scratch/first" "$old_rows"'F7 "old     " ENTER' || [ $? -eq 3 ]
cp "$scratch/first/OLD.QD3" "$scratch/old.bytes"
run_in "$scratch/first" "$save_new" || [ $? -eq 3 ]
cp "$scratch/first/OLD.QD3" "$scratch/new.bytes"
if cmp -s "$scratch/old.bytes" "$scratch/new.bytes"; then
  echo "the two documents were saved alike" >&2
  exit 1
fi

fresh_trial() {
  rm -rf "$scratch/trial"
  mkdir "$scratch/trial"
  cp "$scratch/old.bytes" "$scratch/trial/OLD.QD3"
}

# The calls of a save, from the making of the passing file to the close of
# the directory flushed after the rename, and the call after them: each as
# its name and how many calls of that name the program had made by then.
fresh_trial
status=0
run_in "$scratch/trial" "$save_new" strace -qq -o "$scratch/trace" -e trace=%file,%desc || status=$?
if [ "$status" -ne 3 ] || ! cmp -s "$scratch/trial/OLD.QD3" "$scratch/new.bytes"; then
  echo "strace cannot trace the program here (status $status)" >&2
  exit 77
fi
mapfile -t steps < <(awk '
  { name = $0; sub(/\(.*/, "", name); seen[name]++ }
  !start && index($0, ".velna-save-") { start = NR }
  start && !renamed && name == "rename" { renamed = NR }
  start && (!renamed || NR <= renamed + 4) { print name ":" seen[name] }
' "$scratch/trace")
if [ "${#steps[@]}" -lt 8 ] || ! printf '%s\n' "${steps[@]}" | grep -q '^fsync:2$'; then
  echo "the save was not found in the trace" >&2
  exit 1
fi
echo "${#steps[@]} steps in a save: ${steps[*]}"

failures=0
check_trial() {
  local what="$1" name
  if ! cmp -s "$scratch/trial/OLD.QD3" "$scratch/old.bytes" &&
    ! cmp -s "$scratch/trial/OLD.QD3" "$scratch/new.bytes"; then
    echo "$what: the data file is neither the old nor the new one" >&2
    failures=$((failures + 1))
  fi
  for name in $(ls -A "$scratch/trial"); do
    [ "$name" = OLD.QD3 ] && continue
    if [[ ! "$name" =~ ^\.velna-save-[0-9a-z]{12}$ ]]; then
      echo "$what: $name is left in the directory" >&2
      failures=$((failures + 1))
    fi
  done
}

# Left-overs are neither listed nor kept past ten minutes: the load screen
# shows the data file alone, and the next save removes them once they are old.
check_left_overs() {
  local what="$1" list
  ls -A "$scratch/trial" | grep -q '^\.velna-save-' || return 0
  run_in "$scratch/trial" 'F6 SNAP:list' || true
  list="$(sed -n '6,22p' "$scratch/snap-list.txt" | grep -v -e '-\[.\]-' -e '^ *$' || true)"
  if [ "$(echo "$list" | grep -c .)" -ne 1 ] || ! echo "$list" | grep -q 'OLD *\.QD3'; then
    echo "$what: the load screen lists: $list" >&2
    failures=$((failures + 1))
  fi
  touch -d '-11 minutes' "$scratch/trial"/.velna-save-*
  run_in "$scratch/trial" "$save_new" || true
  if ls -A "$scratch/trial" | grep -q '^\.velna-save-' || ! cmp -s "$scratch/trial/OLD.QD3" "$scratch/new.bytes"; then
    echo "$what: the next save did not clean up: $(ls -A "$scratch/trial" | tr '\n' ' ')" >&2
    failures=$((failures + 1))
  fi
}

if [ "$trials" = each ]; then trials="${#steps[@]}"; fi
killed=0
for ((trial = 0; trial < trials; trial++)); do
  fresh_trial
  if [ "$trials" != "${#steps[@]}" ] && [ $((trial % 4)) -eq 3 ]; then
    what="trial $trial, kill after a random delay"
    (cd "$scratch/trial" && VELNA_DRIVES="A=$scratch/trial" exec "$binary" --headless --keys="$save_new" \
      --time=2024-01-02T09:05:30 -X >/dev/null 2>&1) &
    sleep "$(printf "0.%03d" $((RANDOM % 60)))"
    kill -KILL $! 2>/dev/null || true
    wait $! 2>/dev/null || true
  else
    step="${steps[trial % ${#steps[@]}]}"
    what="trial $trial, kill on entering ${step%%:*} call ${step##*:}"
    status=0
    run_in "$scratch/trial" "$save_new" strace -qq -o "$scratch/kill-trace" -e trace="${step%%:*}" \
      -e inject="${step%%:*}:signal=KILL:when=${step##*:}" || status=$?
    # Killed, and on entering that very call: as many calls of its name are
    # traced as the step counts.
    if [ "$status" -ne 137 ] || [ "$(grep -c "^${step%%:*}(" "$scratch/kill-trace")" -ne "${step##*:}" ]; then
      echo "$what: the program was not killed there (status $status)" >&2
      failures=$((failures + 1))
    fi
  fi
  killed=$((killed + 1))
  check_trial "$what"
  check_left_overs "$what"
done
echo "$killed trials, $failures failures"
[ "$failures" -eq 0 ]
