#!/bin/bash
# Fails when a source folder includes from a folder above it. Each folder
# may include from itself and from the folders listed after it:
#   protocol/         nothing of the project (what the processes agree on)
#   platform/         protocol/
#   shared/, hook/    platform/, protocol/
#   settings_editor/  shared/, platform/, protocol/
#   resident/         hook/ (the library's interface), shared/, platform/, protocol/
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
)
status=0
for folder in "${!allowed[@]}"; do
  while IFS=: read -r file line text; do
    included="${text#*\"}"
    included="${included%%\"*}"
    top="${included%%/*}"
    [[ " ${allowed[$folder]} " == *" $top "* ]] && continue
    echo "$file:$line: $folder/ may not include $included" >&2
    status=1
  done < <(cd "$root" && grep -rnE '^#include "[A-Za-z_]+/' "$folder" --include='*.h' --include='*.cpp' || true)
done
exit $status
