#!/bin/bash
# Unpacks the portable zip as a user would onto a USB stick: into a folder
# whose name holds a blank, with unzip, another tool than the one that made
# the zip (Japanese file names that lost their UTF-8 flag would come out
# garbled here, as in Windows). Then checks that the release is complete:
# the programs, the data set, the explanatory pictures, the read-me and a
# manual whose every link and picture resolves.
#
#   unpack-portable.sh ZIP DESTINATION
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
zip="$1" destination="$2"

rm -rf "$destination"
mkdir -p "$destination"
unzip -q "$zip" -d "$destination"

folder="$destination/Quillpad"
status=0
for file in Qpad.exe Qpad_Set.exe Qpad_Hook.dll README.txt \
            Qpad.ini Main.csv History.csv Phrases.csv Shortcuts.csv Programs.csv WindowOps.csv \
            WebPages.csv Phrases3.csv 説明１.bmp 説明２.bmp 説明３.bmp 説明４.bmp \
            説明１@144.bmp 説明２@144.bmp 説明３@144.bmp 説明４@144.bmp \
            説明１@192.bmp 説明２@192.bmp 説明３@192.bmp 説明４@192.bmp \
            manual/ja/index.html manual/en/index.html; do
  [ -s "$folder/$file" ] || { echo "not in the zip: Quillpad/$file" >&2; status=1; }
done
python3 "$root/scripts/check-manual.py" "$folder/manual" || status=1
exit $status
