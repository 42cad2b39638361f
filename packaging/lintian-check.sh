#!/usr/bin/env bash
# Builds the package of a build directory into OUT and has lintian check it
# as Debian's archive would, pedantic and informational tags included: any
# tag fails. Usage: lintian-check.sh BUILD_DIR OUT
set -euo pipefail
build=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" 2>&1 \
  || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/murivista_*.deb)
# lintian warns on stderr when it runs as root; the tags are on stdout.
status=0
tags=$(lintian --pedantic --display-info --tag-display-limit 0 "$deb" 2> "$out/lintian.log") \
  || status=$?
if [ -n "$tags" ] || [ "$status" -ne 0 ]; then
  echo "$tags"
  cat "$out/lintian.log"
  exit 1
fi
echo "lintian: no tags on $(basename "$deb")"
