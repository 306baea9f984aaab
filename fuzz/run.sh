#!/usr/bin/env bash
# Builds the libFuzzer targets (the number texts, the command line, the help's checks) with clang
# in build-fuzz and runs each one for a while, starting
# from a scratch copy of its committed seeds so that what a run discovers never grows the
# committed corpus. Fails if any target reports a crash, a sanitizer error or a broken property;
# the failing input is kept in build-fuzz/fuzz/artifacts/<target>/.
#   fuzz/run.sh [seconds]     seconds per target, default 60
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! command -v clang++ >/dev/null; then
  echo "fuzz/run.sh needs clang++ and its libFuzzer runtime (Debian: clang libclang-rt-14-dev)" >&2
  exit 2
fi
build_dir=build-fuzz
targets=(parse_real_fuzz parse_integer_fuzz format_fixed_fuzz command_line_fuzz help_shape_fuzz)

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPITWISE_BUILD_FUZZERS=ON -DBUILD_TESTING=OFF -DPITWISE_BUILD_BENCHMARKS=OFF
cmake --build "$build_dir" --target "${targets[@]}"

# The parsers see at most 63 characters of a number, but the message carries up to 255 of the text;
# FormatFixed's input is 19 bytes.
max_len() {
  case $1 in
    format_fixed_fuzz) echo 19 ;;
    # Room for a 131,000-character argument, as a shell can hand over.
    command_line_fuzz) echo 140000 ;;
    # Several slices' worth of HTML, where the shape limits start to bite.
    help_shape_fuzz) echo 100000 ;;
    *) echo 300 ;;
  esac
}

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The help's fuzzer lays out with Qt: the system libraries under it keep a few allocations for the
# whole process, which the tests' suppressions already name.
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
failed=()
for target in "${targets[@]}"; do
  work=$build_dir/fuzz/runs/$target
  artifacts=$build_dir/fuzz/artifacts/$target
  rm -rf "$work"
  mkdir -p "$work/corpus" "$artifacts"
  cp fuzz/corpus/"$target"/* "$work/corpus/"
  status=0
  "$build_dir/fuzz/$target" -max_total_time="$seconds" -max_len="$(max_len "$target")" \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$work/corpus" >"$work/log" 2>&1 || status=$?
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -n 1)
  if [ "$status" -eq 0 ]; then
    echo "$target: ${executions:-?} executions in ${seconds} s, no failure"
  else
    echo "$target: FAILED after ${executions:-?} executions (exit $status); log: $work/log"
    grep -m 1 -E 'PROPERTY FAILED|SUMMARY|ERROR: libFuzzer' "$work/log" || true
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
