#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop finds there:
# the program, its entry, icons, file type and manual page.
#   check_install.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
for file in \
  bin/velna \
  share/applications/velna.desktop \
  share/mime/packages/velna.xml \
  share/icons/hicolor/scalable/apps/velna.svg \
  share/icons/hicolor/48x48/apps/velna.png \
  share/icons/hicolor/128x128/apps/velna.png \
  share/icons/hicolor/256x256/apps/velna.png \
  share/man/man1/velna.1.gz \
  share/doc/velna/README.md \
  share/doc/velna/copyright \
  share/doc/velna/samples/CALIB.QD3 \
  share/doc/velna/samples/DECAY.QD3 \
  share/doc/velna/samples/POWER.QD3; do
  if [ ! -s "$prefix/$file" ]; then
    echo "missing from the install tree: $file"
    status=1
  fi
done
[ -x "$prefix/bin/velna" ] || { echo "bin/velna is not executable"; status=1; }

# The window is the program's own module: installed in a folder of its own,
# not executable, without a run path, and found by the installed program
# from where it is. With no display the module itself refuses the window,
# which it can only do once it has loaded.
module="$(cd "$prefix" && find . -name libvelna-sdl.so -printf '%P\n')"
if [ -z "$module" ]; then
  echo "missing from the install tree: the window module libvelna-sdl.so"
  status=1
else
  [ "$(basename "$(dirname "$module")")" = velna ] || { echo "the window module is not in a folder of its own: $module"; status=1; }
  [ ! -x "$prefix/$module" ] || { echo "the window module is executable"; status=1; }
  ! readelf -d "$prefix/$module" | grep -qE 'RPATH|RUNPATH' || { echo "the window module has a run path"; status=1; }
fi
! readelf -d "$prefix/bin/velna" | grep -qE 'NEEDED.*SDL' || { echo "bin/velna links SDL itself"; status=1; }
! readelf -d "$prefix/bin/velna" | grep -qE 'RPATH|RUNPATH' || { echo "bin/velna has a run path"; status=1; }
run="$prefix/run"
mkdir -p "$run/home"
answer="$(cd "$run" && env -i PATH=/usr/bin:/bin "VELNA_DRIVES=A=$run" "TEMP=$run" "HOME=$run/home" \
  "XDG_CONFIG_HOME=$run/home/config" "XDG_DATA_HOME=$run/home/data" "XDG_STATE_HOME=$run/home/state" \
  "XDG_CACHE_HOME=$run/home/cache" "$prefix/bin/velna" -X 2>&1 >/dev/null)" && answered=0 || answered=$?
if [ "$answered" != 2 ] || [[ "$answer" != "velna: no display to open a window on "* ]]; then
  echo "the installed program does not reach its window module (status $answered): $answer"
  status=1
fi

for size in 48 128 256; do
  header="$(od -An -tx1 -j16 -N8 "$prefix/share/icons/hicolor/${size}x${size}/apps/velna.png" | tr -d ' \n')"
  expected="$(printf '%08x%08x' "$size" "$size")"
  [ "$header" = "$expected" ] || { echo "icon ${size}x${size} has the size $header"; status=1; }
done

desktop-file-validate "$prefix/share/applications/velna.desktop" || status=1

warnings="$(MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man1/velna.1.gz" 2>&1 >/dev/null)"
if [ -n "$warnings" ]; then
  echo "the manual page renders with warnings:"
  echo "$warnings"
  status=1
fi

# The file type must parse and map the data files' extension.
update-mime-database "$prefix/share/mime"
grep -q 'glob pattern="\*.qd3"' "$prefix/share/mime/application/x-velna-qd3.xml" ||
  { echo "the data file type is not in the mime database"; status=1; }
grep -q 'application/x-velna-qd3:\*.qd3' "$prefix/share/mime/globs" ||
  { echo "*.qd3 is not mapped to the data file type"; status=1; }

exit "$status"
