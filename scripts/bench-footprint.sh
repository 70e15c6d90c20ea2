#!/bin/bash
# Measures what Qpad costs in memory: builds the Windows tree and runs the
# footprint bench under the Wine bench (its own Xvfb and Wine desktop, ended
# afterwards), Qpad against a bare window program in the same run. The
# figures belong in the README's performance section.
#
#   scripts/bench-footprint.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" win
tree="$root/build/win"
exec "$root/tests/wine-bench/wine-bench.sh" --prefix "$tree/wineprefix" "$tree/tests-bin/footprint_bench.exe"
