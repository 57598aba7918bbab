#!/usr/bin/env bash
# Writes the heavy data set (seven lists of 100,000 items, a log of 200,000
# lines, 10,000 recently appended files, REC.CON, VIPS.TXT, Tenth.kld) into a
# folder, default ./heavy-data. Builds the benchmark that writes it when needed.
#   scripts/make-heavy-data.sh [FOLDER]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
folder="${1:-heavy-data}"
build="${CORKWISE_BUILD:-$here/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target bench_datafiles >/dev/null
exec "$build/bench/bench_datafiles" --make "$folder"
