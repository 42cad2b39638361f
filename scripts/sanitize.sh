#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer (clang) into
# build-sanitize/ and runs the whole suite there (the "sanitize" presets of
# CMakePresets.json). Any report fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset sanitize
cmake --build --preset sanitize --parallel "$(nproc)"
# GLib's slice allocator keeps freed blocks in slabs that the leak checker
# takes for leaks; the test preset makes every block count (G_SLICE).
ctest --preset sanitize --parallel "$(nproc)" "$@"
