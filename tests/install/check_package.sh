#!/usr/bin/env bash
# Makes the Debian package from the build and has lintian check it.
#   check_package.sh BUILD_DIR
set -euo pipefail
build="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb="$(ls "$out"/*.deb)"
dpkg-deb --field "$deb" Package Version Depends
dpkg-deb --contents "$deb" >"$out/contents"
grep -q './usr/bin/velna$' "$out/contents" || { echo "the package holds no usr/bin/velna"; exit 1; }
lintian --fail-on error "$deb"
