#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer into build-fuzz/ and runs
# each one for SECONDS (default 60) on its seed corpus. What a run finds is
# kept in build-fuzz/findings/<target>/; the grown corpora stay in
# build-fuzz/corpus/<target>/ (the seeds in fuzz/corpus/ are not touched).
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]   (FUZZ_JOBS=N: N jobs at once)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
  targets=(imaging_file plain_png library_file settings_file shown_list)
fi
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DMURIVISTA_BUILD_FUZZ=ON -DMURIVISTA_BUILD_TESTS=OFF -DMURIVISTA_BUILD_BENCH=OFF \
  -DMURIVISTA_HARDENING=OFF
cmake --build build-fuzz --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
# GLib's slice allocator keeps freed blocks in slabs that the leak checker
# takes for leaks; plain malloc makes every block count.
export G_SLICE=always-malloc G_DEBUG=gc-friendly
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0"
# The homes the library fuzzers make and save into, on a RAM disk when
# there is one: every save is flushed to disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
jobs="${FUZZ_JOBS:-$(( $(nproc) > 1 ? $(nproc) / 2 : 1 ))}"
status=0
for target in "${targets[@]}"; do
  corpus="$root/build-fuzz/corpus/$target"
  findings="$root/build-fuzz/findings/$target"
  mkdir -p "$corpus" "$findings"
  rm -f "$findings"/fuzz-*.log
  cp -n "fuzz/corpus/$target"/* "$corpus"/
  extra=()
  case "$target" in
    # libvips's worker threads now and then leave blocks of their own
    # unreachable (thread state, GLib's charset cache); at fuzzing speed
    # their stacks end inside GLib and cannot be told from a leak of ours,
    # so this target is not checked for leaks while it fuzzes. Memory
    # errors still are.
    imaging_file) extra=(-detect_leaks=0) ;;
  esac
  touch "$findings/.started"
  echo "== fuzz_$target for ${seconds}s on $jobs jobs"
  # -jobs with -workers runs independent fuzzers on one shared corpus;
  # unlike -fork, each stops at the first crash and keeps its input. They
  # run in the findings directory, where the library fuzzers make the
  # picture files their inputs may name.
  if ! (cd "$findings" && "$root/build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" \
          -jobs="$jobs" -workers="$jobs" -timeout=120 -rss_limit_mb=2048 -print_final_stats=1 \
          -artifact_prefix="$findings/" "${extra[@]}" "$corpus" > "$findings/run.log" 2>&1); then
    status=1
  fi
  # Each job's log may give its final figures more than once.
  runs=0
  for log in "$findings"/fuzz-*.log; do
    last=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    runs=$((runs + ${last:-0}))
  done
  echo "fuzz_$target: $runs executions"
  found=$(find "$findings" -maxdepth 1 -newer "$findings/.started" \
           \( -name 'crash-*' -o -name 'timeout-*' -o -name 'leak-*' -o -name 'oom-*' \) | wc -l)
  if [ "$found" -gt 0 ]; then
    echo "fuzz_$target found $found problems: $findings"
    status=1
  fi
done
exit "$status"
