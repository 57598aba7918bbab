#!/usr/bin/env bash
# Checks that every project include goes down the layers, never up or
# sideways into a layer a folder must not know. From the bottom up:
#
#   platform/core/       no widgets, Qt Core only
#   window/data/         the board's code without widgets, on platform/core/
#   platform/services/   application, start-up, keys, fonts, sound, drawing
#   platform/standard/   the standard controls        } each on the
#   platform/packs/      the component-pack stand-ins } services, never
#   platform/dialogs/    message boxes and dialogs    } on each other
#   controls/            the own controls: the platform, never the window
#   window/              the window: everything below
#
# Nothing in platform/ includes controls/ or window/. Each rule names a folder
# and the folders its files may include from; the first rule whose folder
# holds the file applies. Prints every include that breaks a rule and fails
# if there is one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# folder : include prefixes allowed (space separated)
rules=(
  "platform/core/:platform/core/"
  "window/data/:platform/core/ window/data/"
  "platform/services/:platform/core/ platform/services/"
  "platform/standard/:platform/core/ platform/services/ platform/standard/"
  "platform/packs/:platform/core/ platform/services/ platform/packs/"
  "platform/dialogs/:platform/core/ platform/services/ platform/dialogs/"
  "platform/:platform/core/ platform/services/"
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
