#!/usr/bin/env bash
# Installs what is needed, builds and starts Murivista.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh run
exec build/src/app/murivista "$@"
