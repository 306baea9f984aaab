#!/usr/bin/env bash
# Pitwise's one set-up script. It installs whatever Debian packages are missing (as root or through
# sudo), configures and builds, then either starts the program or runs every test.
#   ./dev.sh run     build and start Pitwise
#   ./dev.sh test    build and run the whole test suite through CTest
#   ./dev.sh build   build only
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation xvfb xauth x11-utils imagemagick
)

install_missing() {
  local missing=()
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
      || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

build_dir=${PITWISE_BUILD_DIR:-build}

build() {
  cmake -S . -B "$build_dir" -G Ninja ${PITWISE_CMAKE_ARGS:-}
  cmake --build "$build_dir"
}

command=${1:-run}
case "$command" in
  run)   install_missing; build; exec "$build_dir/pitwise" ;;
  test)  install_missing; build
         ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" ;;
  build) install_missing; build ;;
  *)     echo "usage: $0 run|test|build" >&2; exit 2 ;;
esac
