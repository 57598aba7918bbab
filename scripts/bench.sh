#!/usr/bin/env bash
# Builds and runs the benchmarks (offscreen) and prints their figures.
# With a folder argument the page benchmark also saves a picture of the
# cover and of every page there, and the gallery one of the own controls.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
# What only the benchmarks use: a window manager for the whole-process
# launches (a desktop has one; it frames a window before it shows).
for p in openbox; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    if [ "$(id -u)" -ne 0 ]; then echo "bench.sh: $p is missing and needs root to install" >&2; exit 1; fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$p"
  fi
done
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
    # Whole processes on an X display: a private one unless one is given
    # (bench_launch starts openbox on a display without a window manager).
    bench_launch|bench_idle)
      if [ -n "${DISPLAY:-}" ]; then env -u QT_QPA_PLATFORM "$b"
      else env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x800x24" "$b"; fi ;;
    *) "$b" ;;
  esac
done
