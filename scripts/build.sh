#!/usr/bin/env bash
# Installs what is needed and builds into build/. With CI=true (as CI sets
# it) every compiler warning is an error.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMURIVISTA_WERROR="$werror"
cmake --build build --parallel
