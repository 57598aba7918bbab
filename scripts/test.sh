#!/usr/bin/env bash
# Installs what is missing, builds CORKWISE and every test, and runs the tests
# through CTest (offscreen), ending with CTest's summary.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/check-layers.sh"
build="${CORKWISE_TEST_BUILD:-$here/build-test}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
runtime="$(mktemp -d)"; chmod 700 "$runtime"; export XDG_RUNTIME_DIR="$runtime"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)"
