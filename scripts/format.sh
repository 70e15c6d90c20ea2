#!/bin/bash
# Lays out every C and C++ source of the project by .clang-format.
#   scripts/format.sh           rewrites the files in place
#   scripts/format.sh --check   changes nothing; lists the files that would
#                               change and exits 1 if there are any
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
clang_format="${CLANG_FORMAT:-clang-format}"
folders=(hook platform protocol resident settings_editor shared tests bench fuzz)

check=false
case "${1:-}" in
  "") ;;
  --check) check=true ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

cd "$root"
mapfile -d '' files < <(find "${folders[@]}" -type f \
  \( -name '*.cpp' -o -name '*.h' -o -name '*.c' -o -name '*.hpp' \) -print0 | sort -z)

if ! $check; then
  printf '%s\0' "${files[@]}" | xargs -0 "$clang_format" -i
  exit 0
fi

status=0
for file in "${files[@]}"; do
  if ! "$clang_format" "$file" | cmp -s - "$file"; then
    echo "$file"
    status=1
  fi
done
exit $status
