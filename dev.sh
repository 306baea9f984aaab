#!/usr/bin/env bash
# Pitwise's one set-up script. It installs whatever Debian packages are missing (as root, or
# through sudo as any other user), configures and builds, then either starts the program or runs
# every test.
#   ./dev.sh run [ARGS]  build the program alone and start its window (it needs a display); with
#                        ARGS, run its command line instead (pitwise gear 15 60 5500 33)
#   ./dev.sh test    build everything and run the whole test suite through CTest
#   ./dev.sh build   build everything, tests and benchmarks included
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
  # root installs directly (a root shell on Debian often has no sudo); anyone else through sudo.
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "dev.sh: these packages are missing: ${missing[*]}; install them as root, or install sudo" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

build_dir=${PITWISE_BUILD_DIR:-build}
# Benchmarks are built with everything else here. CI sets PITWISE_BUILD_TYPE=Release and
# PITWISE_WERROR=ON; the type is passed on every configure, so that a build tree CI used goes back
# to RelWithDebInfo on the next plain run.
cmake_args=(-DPITWISE_BUILD_BENCHMARKS=ON "-DCMAKE_BUILD_TYPE=${PITWISE_BUILD_TYPE:-RelWithDebInfo}"
            "-DPITWISE_WERROR=${PITWISE_WERROR:-OFF}")

# build [TARGET...]: configure, then build the targets named, or everything.
build() {
  cmake -S . -B "$build_dir" -G Ninja "${cmake_args[@]}"
  if [ $# -eq 0 ]; then
    cmake --build "$build_dir"
  else
    cmake --build "$build_dir" --target "$@"
  fi
}

# The window needs a display; without one Qt would abort with a page of advice. An explicit
# QT_QPA_PLATFORM (offscreen, say) is the user's own choice and is left to Qt.
require_display() {
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "dev.sh: the window needs a display, and DISPLAY and WAYLAND_DISPLAY are unset (the command line needs none: ./dev.sh run gear 15 60 5500 33)" >&2
    exit 1
  fi
}

# run [ARGS]: the window without arguments, the command line with them, which needs no display.
run_program() {
  [ $# -eq 0 ] && require_display
  install_missing
  build pitwise
  exec "$build_dir/pitwise" "$@"
}

run_tests() {
  ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
}

use_sanitizers() {
  build_dir=${PITWISE_BUILD_DIR:-build-asan}
  local flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  # Debug in every configuration, CI included: the sanitizers report best unoptimised.
  cmake_args=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS=$flags" "-DPITWISE_WERROR=${PITWISE_WERROR:-OFF}"
              "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
              -DPITWISE_BUILD_BENCHMARKS=OFF)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
}

command=${1:-run}
case "$command" in
  run)   run_program "${@:2}" ;;
  test)  install_missing; build; run_tests ;;
  build) install_missing; build ;;
  sanitize) install_missing; use_sanitizers; build; run_tests ;;
  fuzz)  packages+=(clang libclang-rt-14-dev); install_missing; exec ./fuzz/run.sh "${2:-60}" ;;
  *)     echo "usage: $0 run [ARGS]|test|build|sanitize|fuzz [seconds]" >&2; exit 2 ;;
esac
