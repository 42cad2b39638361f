#!/usr/bin/env bash
# Import figures: directory trees of 1 000 and 5 000 photographs (the
# mate-backgrounds JPEGs under distinct names, hard-linked where the file
# system allows, 100 a directory) dropped on the library window, against
# vipsthumbnail -s 32x32! over the same files, one process per core.
# Usage: bench/adding/run-adding-bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${1:-$ROOT/build-bench}"
RUNS="${2:-3}"
PICTURES=/usr/share/backgrounds/mate

bash "$ROOT/scripts/install-deps.sh" bench
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --target adding_bench >/dev/null

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mapfile -t SOURCES < <(find "$PICTURES" -type f -name '*.jpg' | sort)

# make_tree DIR COUNT: COUNT photographs, 100 a directory.
make_tree() {
  local tree="$1" count="$2" n source directory name
  for ((n = 0; n < count; n++)); do
    source="${SOURCES[n % ${#SOURCES[@]}]}"
    directory="$tree/d$(printf '%03d' $((n / 100)))"
    name="$(printf 'p%05d' "$n")_$(basename "$source")"
    mkdir -p "$directory"
    ln "$source" "$directory/$name" 2>/dev/null || cp "$source" "$directory/$name"
  done
}
make_tree "$WORK/photos1000" 1000
make_tree "$WORK/photos5000" 5000

"$BUILD/bench/adding/adding_bench" "$RUNS" "$WORK/photos1000" "$WORK/photos5000"
