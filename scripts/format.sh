#!/usr/bin/env bash
# Formats every C++ file in place (as the build's `format` target does).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -DSOURCE_DIR="$PWD" -DFIX=ON -P tests/FormatCheck.cmake
