#!/usr/bin/env bash
# Imaging figures: thumbnails against libvips, the wallpaper path against
# libvips and ImageMagick, and the peak memory of a thumbnail of an
# 8000 x 8000 JPEG. Usage: bench/imaging/run-imaging-bench.sh [BUILD_DIR]
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${1:-$ROOT/build-bench}"
PICTURES=/usr/share/backgrounds/mate

bash "$ROOT/scripts/install-deps.sh" bench
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --target imaging_bench >/dev/null
BENCH="$BUILD/bench/imaging/imaging_bench"

echo "== Thumbnails (32 x 32, 24-bit bitmap) against libvips thumbnail, per file"
mapfile -t FILES < <(find "$PICTURES" -type f \( -name '*.jpg' -o -name '*.png' \) | sort)
"$BENCH" thumbnails "${FILES[@]}"

echo
echo "== Wallpaper: 5640 x 3172 photograph to a 1920 x 1080 24-bit bitmap"
"$BENCH" wallpaper "$PICTURES/abstract/Elephants_5640x3172.jpg"

echo
echo "== Peak memory of the thumbnail of an 8000 x 8000 JPEG"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
vips gaussnoise "$WORK/noise.v" 8000 8000
vips colourspace "$WORK/noise.v" "$WORK/big.jpg[Q=90]" srgb
peak() { /usr/bin/time -v "$@" 2>&1 >/dev/null | awk '/Maximum resident/ {printf "%.1f MB\n", $6 / 1024}'; }
echo "Murivista (MakeThumbnail's steps):  $(peak "$BENCH" thumbnail-once "$WORK/big.jpg")"
echo "vipsthumbnail -s 32x32! to .bmp:    $(peak vipsthumbnail "$WORK/big.jpg" -s '32x32!' -o "$WORK/v.bmp")"
echo "vipsthumbnail -s 32x32! to .jpg:    $(peak vipsthumbnail "$WORK/big.jpg" -s '32x32!' -o "$WORK/v.jpg")"
