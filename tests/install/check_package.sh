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
# The window module and cairo are loaded while the program runs, not linked
# to it: the package must still depend on what they need. The program
# writes its PNG files itself and needs no libpng.
depends="$(dpkg-deb --field "$deb" Depends)"
for needed in libcairo2 libsdl2-2.0-0; do
  [[ ", $depends," == *", $needed "* ]] || { echo "the package does not depend on $needed"; exit 1; }
done
dpkg-deb --contents "$deb" >"$out/contents"
grep -q './usr/bin/velna$' "$out/contents" || { echo "the package holds no usr/bin/velna"; exit 1; }
lintian --fail-on error "$deb"
