#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: in a normal
# build and under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source tools/ensure_packages.sh
ensure_packages "${VELNA_BUILD_PACKAGES[@]}" "${VELNA_TEST_PACKAGES[@]}"

jobs="$(nproc)"
run_suite() {
  local dir="$1"
  shift
  cmake -S . -B "$dir" -G Ninja -DVELNA_WERROR=ON -DBUILD_TESTING=ON "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite build
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build-asan -DVELNA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
echo "All tests passed in both builds."
