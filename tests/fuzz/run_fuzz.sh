#!/usr/bin/env bash
# Builds the fuzz targets of the data file reader and of the text conversion
# with clang in a build of its own and runs each over a few thousand inputs,
# starting from the fixtures.
# Exits 77 (a skipped test) when clang or its libFuzzer is not installed.
# Usage: run_fuzz.sh BUILD_DIR SOURCE_DIR FONT_CPP [RUNS]
set -euo pipefail
build="$1"
source_dir="$2"
font_cpp="$3"
runs="${4:-4000}"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "SKIPPED: clang++ is not installed, so the fuzz targets were not built."
  exit 77
fi
probe_dir="$(mktemp -d)"
trap 'rm -rf "$probe_dir"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
  >"$probe_dir/probe.cpp"
if ! clang++ -fsanitize=fuzzer "$probe_dir/probe.cpp" -o "$probe_dir/probe" >/dev/null 2>&1; then
  echo "SKIPPED: clang++ cannot link libFuzzer (libclang-rt-14-dev missing?), so the fuzz targets were not built."
  exit 77
fi

cmake -S "$source_dir/tests/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELNA_SOURCE_DIR="$source_dir" -DVELNA_FONT_CPP="$font_cpp" >/dev/null
cmake --build "$build"

# New inputs go to each target's corpus in the build; the fixtures are only
# read.
fuzz() {
  local target="$1" seeds="$2"
  mkdir -p "$build/corpus-$target"
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=1" \
    "$build/$target" -runs="$runs" -seed=1 -max_len=4096 -print_final_stats=1 \
    "$build/corpus-$target" "$seeds"
}
fuzz read_data_file_fuzz "$source_dir/tests/data/datafile"
fuzz text_conversion_fuzz "$source_dir/tests/data/textconv"
