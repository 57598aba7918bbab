#!/usr/bin/env bash
# Builds and runs the benchmarks (offscreen) and prints their figures.
# With a folder argument the page benchmark also saves a picture of the
# cover and of every page there, and the gallery one of the own controls.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
build="${CORKWISE_BENCH_BUILD:-$here/build-bench}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel "$(nproc)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
runtime="$(mktemp -d)"; chmod 700 "$runtime"; export XDG_RUNTIME_DIR="$runtime"
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  case "$(basename "$b")" in
    bench_pages|bench_gallery) "$b" "$@" ;;
    *) "$b" ;;
  esac
done
