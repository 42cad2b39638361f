#!/usr/bin/env bash
# Installs what is needed and builds into build/: the program alone, or with
# `test` its tests and benchmarks too. Apt runs only when a package is
# missing. With CI=true (as CI sets it) every compiler warning is an error.
#
#   scripts/build.sh [run | test]
set -euo pipefail
cd "$(dirname "$0")/.."
set_name=${1:-run}
bash scripts/install-deps.sh "$set_name"
with_tests=OFF
if [ "$set_name" = test ]; then with_tests=ON; fi
werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMURIVISTA_WERROR="$werror" \
  -DMURIVISTA_BUILD_TESTS="$with_tests" -DMURIVISTA_BUILD_BENCH="$with_tests"
cmake --build build --parallel
