# Installs the Debian packages the build needs when any is missing.
# Sourced by run.sh and test.sh; takes the package names as arguments.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  if ! "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}" >&2; then
    "${sudo[@]}" apt-get update >&2
    "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}" >&2
  fi
}

# What building the program needs; the tests need the second list as well.
VELNA_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config libsdl2-dev libpng-dev libcairo2-dev unifont)
VELNA_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-utils x11-apps libx11-dev
  desktop-file-utils man-db shared-mime-info lintian dpkg-dev file strace xclip librsvg2-bin poppler-utils
  cups-daemon cups-client cups-bsd)
