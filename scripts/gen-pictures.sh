#!/bin/bash
# Renders Qpad's pictures from their SVG sources in resident/pictures/src/
# into the icon files that its resource script embeds (ImageMagick):
#   qpad.ico          the program icon: 16, 20, 24, 32, 48 and 64 pixels
#   category1..6.ico  the category buttons' pictures, 24 pixels
#   previous/next.ico the paging buttons' arrows, 16 pixels
#   handle.ico        the drag handle, 25 pixels
# Each size is drawn from a large rendering, so small sizes stay smooth.
# Commit the .ico files with their sources.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
src="$root/resident/pictures/src"
out="$root/resident/pictures"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# icon NAME SIZE...: src/NAME.svg -> NAME.ico holding one image per size.
icon() {
  local name="$1"; shift
  convert -background none -density 288 "$src/$name.svg" -resize 256x256 "$work/$name.png"
  local sizes=()
  for size in "$@"; do
    convert "$work/$name.png" -filter Lanczos -resize "${size}x${size}" "$work/$name-$size.png"
    sizes+=("$work/$name-$size.png")
  done
  convert "${sizes[@]}" "$out/$name.ico"
}

icon qpad 16 20 24 32 48 64
for n in 1 2 3 4 5 6; do icon "category$n" 24; done
icon previous 16
icon next 16
icon handle 25
echo "pictures written to $out"
