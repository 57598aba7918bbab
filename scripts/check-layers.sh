#!/usr/bin/env bash
# Checks that every project include goes down the layers, never up or
# sideways into a layer a folder must not know:
#
#   window/            the board's window: may use everything below
#   controls/          the own controls: the platform, never the window
#   platform/...       the stand-ins over Qt: never controls/ or window/
#   platform/core/     and window/data/: no widgets, Qt Core only
#
# Each rule names a folder and the folders its files may include from. The
# first rule whose folder holds the file applies. Prints every include that
# breaks a rule and fails if there is one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# folder : include prefixes allowed (space separated)
rules=(
  "platform/core/:platform/core/"
  "platform/:platform/"
  "window/data/:platform/core/ window/data/"
  "controls/:platform/ controls/"
  "window/:platform/ controls/ window/"
  "program/:platform/ controls/ window/"
)

status=0
while IFS= read -r file; do
  rule=""
  for r in "${rules[@]}"; do
    if [[ "$file" == "${r%%:*}"* ]]; then rule="$r"; break; fi
  done
  [ -n "$rule" ] || continue
  allowed="${rule#*:}"
  while IFS=: read -r line inc; do
    ok=0
    for prefix in $allowed; do
      [[ "$inc" == "$prefix"* ]] && ok=1 && break
    done
    # Includes without a folder are the form's generated header and the
    # file's own neighbours; only folder paths name a layer.
    [[ "$inc" != */* ]] && ok=1
    if [ "$ok" -eq 0 ]; then
      echo "$file:$line: includes \"$inc\", which ${rule%%:*} may not use" >&2
      status=1
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" \
             | sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1:\2/')
done < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp')

if [ "$status" -eq 0 ]; then
  echo "layers: every include goes down"
fi
exit "$status"
