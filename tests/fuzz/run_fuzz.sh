#!/usr/bin/env bash
# Builds the fuzz target of the data file reader with clang in a build of its
# own and runs it over a few thousand inputs, starting from the fixtures.
# Exits 77 (a skipped test) when clang or its libFuzzer is not installed.
# Usage: run_fuzz.sh BUILD_DIR SOURCE_DIR FONT_CPP [RUNS]
set -euo pipefail
build="$1"
source_dir="$2"
font_cpp="$3"
runs="${4:-4000}"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "SKIPPED: clang++ is not installed, so the fuzz target of the data file reader was not built."
  exit 77
fi
probe_dir="$(mktemp -d)"
trap 'rm -rf "$probe_dir"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
  >"$probe_dir/probe.cpp"
if ! clang++ -fsanitize=fuzzer "$probe_dir/probe.cpp" -o "$probe_dir/probe" >/dev/null 2>&1; then
  echo "SKIPPED: clang++ cannot link libFuzzer (libclang-rt-14-dev missing?), so the fuzz target was not built."
  exit 77
fi

cmake -S "$source_dir/tests/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELNA_SOURCE_DIR="$source_dir" -DVELNA_FONT_CPP="$font_cpp" >/dev/null
cmake --build "$build"

# New inputs go to the build's corpus; the fixtures are only read.
mkdir -p "$build/corpus"
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=1" \
  "$build/read_data_file_fuzz" -runs="$runs" -seed=1 -max_len=4096 -print_final_stats=1 \
  "$build/corpus" "$source_dir/tests/data/datafile"
