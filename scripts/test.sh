#!/usr/bin/env bash
# The whole check, as CI runs it (.ci/run): installs what is missing, checks
# the layers and the formatting, then builds and runs every test (CTest,
# offscreen) in two configurations:
#   build-test/  RelWithDebInfo, every warning an error
#   build-asan/  Debug (Q_ASSERT on) with AddressSanitizer and
#                UndefinedBehaviorSanitizer; a finding fails its test
# Every stage runs (a configuration's tests only if it built); the summary
# gives each stage's time and result, and the script fails if any stage did.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${CORKWISE_JOBS:-$(nproc)}"  # parallel build and test jobs
build="${CORKWISE_TEST_BUILD:-$here/build-test}"
asan="${CORKWISE_ASAN_BUILD:-$here/build-asan}"

summary=()
failed=0
# stage NAME COMMAND...: runs the command, records its time and result.
stage() {
  local name="$1"; shift
  local start=$SECONDS
  echo "== $name"
  if "$@"; then
    summary+=("$(printf '%-28s %4ds  ok' "$name" $((SECONDS - start)))")
    return 0
  fi
  summary+=("$(printf '%-28s %4ds  FAILED' "$name" $((SECONDS - start)))")
  failed=1
  return 1
}
configure_and_build() {
  local dir="$1"; shift
  cmake -S "$here" -B "$dir" -G Ninja "$@" >/dev/null && cmake --build "$dir" --parallel "$jobs"
}
run_tests() {
  (cd "$1" && ctest --output-on-failure --parallel "$jobs")
}

total=$SECONDS
stage "install check" bash "$here/scripts/install-deps.sh" || exit 1
export QT_QPA_PLATFORM=offscreen
runtime="$(mktemp -d)"; chmod 700 "$runtime"; export XDG_RUNTIME_DIR="$runtime"

stage "layers" bash "$here/scripts/check-layers.sh"
stage "format" bash "$here/scripts/check-format.sh"
stage "build RelWithDebInfo" configure_and_build "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  && stage "tests RelWithDebInfo" run_tests "$build"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
stage "build Debug+sanitizers" configure_and_build "$asan" -DCMAKE_BUILD_TYPE=Debug -DCORKWISE_SANITIZE=ON \
  && stage "tests Debug+sanitizers" run_tests "$asan"

echo
echo "== summary"
printf '%s\n' "${summary[@]}"
printf '%-28s %4ds\n' "whole run" $((SECONDS - total))
exit "$failed"
