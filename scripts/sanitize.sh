#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer (clang) into
# build-sanitize/ and runs the whole suite there. Any report fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DMURIVISTA_BUILD_BENCH=OFF \
  -DMURIVISTA_HARDENING=OFF
cmake --build build-sanitize --parallel "$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# GLib's slice allocator keeps freed blocks in slabs that the leak checker
# takes for leaks; plain malloc makes every block count.
export G_SLICE=always-malloc G_DEBUG=gc-friendly
ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)" --timeout 900 "$@"
