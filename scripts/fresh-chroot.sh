# Sourced by the scripts that try Murivista on a fresh Debian 12: makes a
# minimal bookworm chroot in $root (default: a new temporary directory) with
# debootstrap, from the Debian mirror apt uses here, mounts what programs
# inside need, and removes it all at exit unless KEEP_CHROOT=1. Defines
# `inside`, which runs a command in it with a clean environment.

if [ "$(id -u)" -ne 0 ]; then
  echo "$(basename "$0"): run as root (debootstrap and chroot need it)" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
command -v debootstrap > /dev/null || apt-get install -y -q --no-install-recommends debootstrap

mirror=$(apt-get indextargets --format '$(REPO_URI) $(CODENAME)' \
  | awk '$2 == "bookworm" { print $1; exit }')
mirror=${mirror:-http://deb.debian.org/debian/}
root=${root:-$(mktemp -d /tmp/murivista-chroot.XXXXXX)}
mkdir -p "$root"
chmod 755 "$root" # apt's own user downloads into it
log="$root.debootstrap.log"

cleanup() {
  for mount in dev/pts dev/shm dev proc sys; do
    mountpoint -q "$root/$mount" && umount -l "$root/$mount"
  done
  if [ "${KEEP_CHROOT:-0}" != 1 ]; then rm -rf "$root" "$log"; fi
}
trap cleanup EXIT

echo "== debootstrap bookworm into $root from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" > "$log" 2>&1 \
  || { tail -20 "$log"; exit 1; }
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf"

inside() { chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
  DEBIAN_FRONTEND=noninteractive "$@"; }
