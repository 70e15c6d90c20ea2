#!/bin/bash
# Fails when a source folder includes from a folder above it. Each folder
# may include from itself and from the folders listed after it:
#   protocol/            nothing of the project (what the processes agree on)
#   platform/            protocol/
#   shared/, hook/       platform/, protocol/
#   settings_editor/     shared/, platform/, protocol/
#   resident/            all of resident/, hook/ (the library's interface),
#                        shared/, platform/, protocol/
#   resident/panel/      resident/menu/ (input_integrity.h), shared/,
#                        platform/, protocol/
#   resident/menu/       shared/, platform/, protocol/
#   resident/lifecycle/  shared/, platform/, protocol/
#   resident/win32/      resident/panel/, resident/menu/, resident/lifecycle/,
#                        shared/, platform/, protocol/
# A file follows the rule of the deepest listed folder that holds it, so the
# files at the root of resident/ (the window classes and the program) may
# include its sub-folders, and the sub-folders never the root.
# Tests, benchmarks and fuzz targets may include anything.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
declare -A allowed=(
  [protocol]="protocol"
  [platform]="platform protocol"
  [shared]="shared platform protocol"
  [hook]="hook platform protocol"
  [settings_editor]="settings_editor shared platform protocol"
  [resident]="resident hook shared platform protocol"
  [resident/panel]="resident/panel resident/menu shared platform protocol"
  [resident/menu]="resident/menu shared platform protocol"
  [resident/lifecycle]="resident/lifecycle shared platform protocol"
  [resident/win32]="resident/win32 resident/panel resident/menu resident/lifecycle shared platform protocol"
)

# The deepest listed folder that holds `path` (a file or an included file).
layer_of() {
  local dir="${1%/*}"
  while [ -n "$dir" ]; do
    [ -n "${allowed[$dir]+set}" ] && { echo "$dir"; return; }
    [[ "$dir" == */* ]] && dir="${dir%/*}" || dir=""
  done
}

status=0
for folder in "${!allowed[@]}"; do
  while IFS=: read -r file line text; do
    [ "$(layer_of "$file")" == "$folder" ] || continue  # a deeper folder's rule holds
    included="${text#*\"}"
    included="${included%%\"*}"
    target="$(layer_of "$included")"
    [ -z "$target" ] && target="${included%%/*}"
    # A folder's own rule lets it include the folders beneath it that are
    # listed after it: resident/ reaches resident/panel/ and the others.
    ok=0
    for entry in ${allowed[$folder]}; do
      if [ "$target" == "$entry" ] || { [ "$entry" == "$folder" ] && [[ "$target" == "$entry"/* ]]; }; then
        ok=1
        break
      fi
    done
    [ $ok == 1 ] && continue
    echo "$file:$line: $folder/ may not include $included" >&2
    status=1
  done < <(cd "$root" && grep -rnE '^#include "[A-Za-z_]+/' "$folder" --include='*.h' --include='*.cpp' || true)
done
exit $status
