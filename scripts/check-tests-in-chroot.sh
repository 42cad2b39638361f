#!/usr/bin/env bash
# Proves that the README's test command works on a fresh Debian 12: makes a
# minimal bookworm chroot with debootstrap, puts a clean clone of this
# checkout's HEAD in it and runs `bash scripts/test.sh` there, which must
# install everything it needs by itself.
# Run as root. The chroot is made in DIR (default: a new temporary
# directory) and removed at the end unless KEEP_CHROOT=1.
#
#   scripts/check-tests-in-chroot.sh [DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

root=${1:-}
. scripts/fresh-chroot.sh

echo "== a clean clone of $(git rev-parse --short HEAD) in /root/murivista"
git clone -q --no-hardlinks . "$root/root/murivista"

echo "== bash scripts/test.sh, inside"
testlog="$root.tests.log"
status=0
inside bash -c 'cd /root/murivista && bash scripts/test.sh' > "$testlog" 2>&1 || status=$?
tail -40 "$testlog"
echo "== the test command ended with $status (its whole output: $testlog)"
exit "$status"
