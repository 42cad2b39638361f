#!/usr/bin/env bash
# Library window figures: opening on 400, 1 000 and 10 000 pictures,
# closing on 50 000 against writing Folders.wal alone, and Redraw All
# Thumbnails of the mate-backgrounds photographs against vipsthumbnail.
# Usage: bench/window/run-window-bench.sh [BUILD_DIR]
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${1:-$ROOT/build-bench}"
PICTURES=/usr/share/backgrounds/mate

bash "$ROOT/scripts/install-deps.sh" bench
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --target window_bench >/dev/null
BENCH="$BUILD/bench/window/window_bench"

echo "== Opening the library window until the tree shows"
"$BENCH" open

echo
echo "== Closing the library window on 50 000 pictures against writing Folders.wal alone"
"$BENCH" close

echo
echo "== Redraw All Thumbnails against vipsthumbnail"
mapfile -t FILES < <(find "$PICTURES" -type f \( -name '*.jpg' -o -name '*.png' \) | sort)
"$BENCH" redraw "${FILES[@]}"
