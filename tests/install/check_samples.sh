#!/usr/bin/env bash
# The committed sample documents must be exactly what their generator writes,
# so that a change to the data file format cannot leave them stale.
#   check_samples.sh MAKE_SAMPLES SOURCE_DIR
set -euo pipefail
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$1" "$out"
status=0
for sample in CALIB DECAY POWER; do
  cmp "$out/$sample.QD3" "$2/samples/$sample.QD3" || { echo "samples/$sample.QD3 is stale: run velna_make_samples samples"; status=1; }
done
exit "$status"
