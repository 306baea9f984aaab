#!/usr/bin/env bash
# Pitwise's one set-up script. It installs whatever Debian packages are missing (as root or through
# sudo), configures and builds, then either starts the program or runs every test.
#   ./dev.sh run     build and start Pitwise
#   ./dev.sh test    build and run the whole test suite through CTest
#   ./dev.sh build   build only
#   ./dev.sh sanitize  build with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan and
#                      run the whole test suite there (LeakSanitizer on); any report fails it
#   ./dev.sh fuzz [seconds]  build the libFuzzer targets with clang and run each for that long
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libqt6sql6-sqlite libqt6sql6-psql postgresql
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation xvfb xauth x11-utils imagemagick
  desktop-file-utils appstream dpkg-dev file xdotool
  openbox x11-xserver-utils python3
  at-spi2-core python3-pyatspi dbus
  poppler-utils
  build-essential debhelper lintian man-db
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
# Benchmarks are built with everything else here; CI also sets PITWISE_WERROR=ON.
cmake_args=(-DPITWISE_BUILD_BENCHMARKS=ON "-DPITWISE_WERROR=${PITWISE_WERROR:-OFF}")

build() {
  cmake -S . -B "$build_dir" -G Ninja "${cmake_args[@]}"
  cmake --build "$build_dir"
}

run_tests() {
  ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
}

use_sanitizers() {
  build_dir=${PITWISE_BUILD_DIR:-build-asan}
  local flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  cmake_args=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS=$flags" "-DPITWISE_WERROR=${PITWISE_WERROR:-OFF}"
              "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
              -DPITWISE_BUILD_BENCHMARKS=OFF)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
}

command=${1:-run}
case "$command" in
  run)   install_missing; build; exec "$build_dir/pitwise" ;;
  test)  install_missing; build; run_tests ;;
  build) install_missing; build ;;
  sanitize) install_missing; use_sanitizers; build; run_tests ;;
  fuzz)  packages+=(clang libclang-rt-14-dev); install_missing; exec ./fuzz/run.sh "${2:-60}" ;;
  *)     echo "usage: $0 run|test|build|sanitize|fuzz [seconds]" >&2; exit 2 ;;
esac
