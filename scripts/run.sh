#!/usr/bin/env bash
# Installs what is missing, builds CORKWISE and starts it from its own folder,
# where its twelve data files live (default ~/CORKWISE, or $CORKWISE_HOME).
# A rebuild never touches that folder.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
build="$here/build"
home="${CORKWISE_HOME:-$HOME/CORKWISE}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target corkwise
mkdir -p "$home"
cmake --install "$build" --prefix "$home" --component Unspecified >/dev/null
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"; chmod 700 "$XDG_RUNTIME_DIR"; export XDG_RUNTIME_DIR
fi
cd "$home"
exec ./corkwise "$@"
