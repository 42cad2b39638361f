#!/usr/bin/env bash
# Import figures: directory trees of 1 000 and 5 000 real pictures of every
# kind (the mate- and gnome-backgrounds wallpapers and pictures made from
# them, 100 a directory) dropped on the library window, against
# vipsthumbnail -s 32x32! over the same files, one process per core, in
# turns in one run. Prints the load average beside the figures: on a busy
# machine read the ratios, not the times.
# Usage: bench/adding/run-adding-bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${1:-$ROOT/build-bench}"
RUNS="${2:-3}"

bash "$ROOT/scripts/install-deps.sh" bench
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --target adding_bench >/dev/null

uptime
"$BUILD/bench/adding/adding_bench" "$RUNS" 1000 5000
uptime
