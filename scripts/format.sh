#!/usr/bin/env bash
# Formats every tracked C++ file of the tree in place with the style of
# .clang-format (clang-format 14, as Debian 12 has it).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
git ls-files -z -- '*.cpp' '*.h' | xargs -0 "${CLANG_FORMAT:-clang-format}" -i
