#!/usr/bin/env bash
# Fails when a tracked C++ file is not formatted as .clang-format says, and
# names each place. scripts/format.sh mends them all.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
status=0
out="$(git ls-files -z -- '*.cpp' '*.h' | xargs -0 "${CLANG_FORMAT:-clang-format}" --dry-run --Werror 2>&1)" || status=$?
if [ "$status" -ne 0 ]; then
  printf '%s\n' "$out" | grep -E ': error: ' | sed -E 's/: error: .*//' >&2 || printf '%s\n' "$out" >&2
  echo "format: the places above are not formatted; scripts/format.sh formats the tree" >&2
  exit 1
fi
echo "format: every C++ file is formatted"
