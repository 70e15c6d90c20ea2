#!/bin/bash
# Makes a release in build/release: builds the Windows programs, takes the
# manual's pictures of them on the Wine bench, and packs
#   build/release/Quillpad-<version>-portable.zip
#   build/release/Quillpad-<version>-setup.exe
# with the version of the build (the CMake project's VERSION).
#
#   scripts/release.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" win
tree="$root/build/win"
(cd "$tree" && ctest -R '^e2e\.manual_pictures$' --output-on-failure) >"$tree/manual-pictures.log" 2>&1 \
  || { cat "$tree/manual-pictures.log" >&2; echo "release: the manual's pictures could not be taken" >&2; exit 1; }
exec "$root/scripts/package-release.sh" --tree "$tree" --pictures "$tree/manual-pictures" --out "$root/build/release"
