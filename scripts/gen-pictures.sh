#!/bin/bash
# Renders Qpad's pictures from their SVG sources in resident/pictures/src/
# into the icon files that its resource script embeds (ImageMagick):
#   qpad.ico          the program icon: 16, 20, 24, 32, 48 and 64 pixels,
#                     and 80, 96 and 128 for the about box at 125 to 200 %
#   category1..6.ico  the category buttons' pictures, 24 pixels
#   previous/next.ico the paging buttons' arrows, 16 pixels
#   handle.ico        the drag handle, 25 pixels
# The menu's pictures also come at 125, 150, 175 and 200 % of their size
# (the sizes of resident/menu_layout.h), so that the menu draws each at its
# DPI from an image of that size. Each size is drawn from a large rendering,
# so small sizes stay smooth. The sizes for 96 DPI are stored as bitmaps,
# the larger ones as PNG images (as Windows Vista and later read them), which
# keeps the program small. Commit the .ico files with their sources.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
src="$root/resident/pictures/src"
out="$root/resident/pictures"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# icon NAME BITMAP-SIZES... [-- PNG-SIZES...]: src/NAME.svg -> NAME.ico
# holding one image per size.
icon() {
  local name="$1"; shift
  convert -background none -density 288 "$src/$name.svg" -resize 256x256 "$work/$name.png"
  local bitmaps=() pngs=() into=bitmaps
  for size in "$@"; do
    if [ "$size" = "--" ]; then into=pngs; continue; fi
    if [ "$into" = bitmaps ]; then
      convert "$work/$name.png" -filter Lanczos -resize "${size}x${size}" "$work/$name-$size.png"
      bitmaps+=("$work/$name-$size.png")
    else  # 8 bits a channel with alpha, without metadata
      convert "$work/$name.png" -filter Lanczos -resize "${size}x${size}" -strip -depth 8 "PNG32:$work/$name-$size.png"
      pngs+=("$work/$name-$size.png")
    fi
  done
  convert "${bitmaps[@]}" "$work/$name-bitmaps.ico"
  # The icon directory again, with the PNG images appended after the bitmaps.
  python3 - "$work/$name-bitmaps.ico" "$out/$name.ico" "${pngs[@]}" <<'PY'
import struct, sys
bitmaps, target, pngs = sys.argv[1], sys.argv[2], sys.argv[3:]
data = open(bitmaps, "rb").read()
count = struct.unpack_from("<H", data, 4)[0]
entries = [list(struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)) for i in range(count)]
images = [data[e[7]:e[7] + e[6]] for e in entries]
for png in pngs:
    image = open(png, "rb").read()
    width, height = struct.unpack_from(">II", image, 16)
    entries.append([width % 256, height % 256, 0, 0, 1, 32, len(image), 0])
    images.append(image)
offset = 6 + 16 * len(entries)
out = bytearray(struct.pack("<HHH", 0, 1, len(entries)))
for entry, image in zip(entries, images):
    entry[6], entry[7] = len(image), offset
    out += struct.pack("<BBBBHHII", *entry)
    offset += len(image)
for image in images:
    out += image
open(target, "wb").write(bytes(out))
PY
}

icon qpad 16 20 24 32 48 64 -- 80 96 128
for n in 1 2 3 4 5 6; do icon "category$n" 24 -- 30 36 42 48; done
icon previous 16 -- 20 24 28 32
icon next 16 -- 20 24 28 32
icon handle 25 -- 31 38 44 50
echo "pictures written to $out"
