#!/usr/bin/env bash
# Proves that the Debian package installs and starts on a fresh Debian 12:
# builds the package, makes a minimal bookworm chroot with debootstrap from
# the Debian mirror apt uses here, installs the package in it with
# `apt install ./murivista_*.deb`, asks it its version, completes an option
# in bash and starts the program on an Xvfb inside.
# Run as root. The chroot is made in DIR (default: a new temporary
# directory) and removed at the end unless KEEP_CHROOT=1.
#
#   scripts/check-deb-in-chroot.sh [DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

root=${1:-}
. scripts/fresh-chroot.sh

echo "== building the package"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build --parallel
rm -f build/murivista_*.deb
(cd build && cpack -G DEB > /dev/null)
deb=$(ls build/murivista_*.deb)
echo "built $deb"
dpkg-deb --field "$deb" Depends

cp "$deb" "$root/tmp/"

echo "== apt install ./$(basename "$deb")"
inside sh -c "cd /tmp && apt-get update -q > /dev/null && apt-get install -y -q ./$(basename "$deb")" \
  | tail -3
inside dpkg -s murivista | grep -E '^(Status|Version):'
inside murivista --version

echo "== the completions load in bash"
inside apt-get install -y -q --no-install-recommends bash-completion > /dev/null
# The loader says 124 when it has loaded a completion.
inside bash -c '. /usr/share/bash-completion/bash_completion; _completion_loader murivista
  complete -p murivista && COMP_WORDS=(murivista --ch) COMP_CWORD=1 && _murivista \
  && echo "murivista --ch<Tab>: ${COMPREPLY[*]}" && [ "${COMPREPLY[*]}" = --change ]'

echo "== starting murivista on an Xvfb in the chroot"
inside apt-get install -y -q --no-install-recommends xvfb x11-utils > /dev/null
inside sh -c '
  set -e
  exec 3> /tmp/display
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 2> /dev/null &
  xvfb=$!
  while [ ! -s /tmp/display ]; do sleep 0.1; done
  export DISPLAY=:$(cat /tmp/display) QT_QPA_PLATFORM=xcb
  murivista --home /tmp/murivista-home > /tmp/murivista.log 2>&1 &
  program=$!
  sleep 8
  if ! kill -0 $program 2> /dev/null; then
    echo "murivista ended early:"; cat /tmp/murivista.log; kill $xvfb; exit 1
  fi
  echo "murivista runs (pid $program); its windows:"
  xwininfo -root -tree | grep -i murivista || true
  ls /tmp/murivista-home
  kill $program
  for i in $(seq 50); do kill -0 $program 2> /dev/null || break; sleep 0.2; done
  if kill -0 $program 2> /dev/null; then
    echo "murivista did not end on SIGTERM within 10 s; killed"
    kill -KILL $program
  fi
  wait $program 2> /dev/null || true
  kill $xvfb
'
echo "== the package installs and starts on a fresh Debian 12"
