#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program with the given
# arguments.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
start_dir="$(pwd)"
cd "$root"
source tools/ensure_packages.sh
ensure_packages "${VELNA_BUILD_PACKAGES[@]}"
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF >&2
fi
cmake --build build --target velna >&2
cd "$start_dir"
exec "$root/build/velna" "$@"
