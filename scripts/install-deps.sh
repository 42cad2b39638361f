#!/usr/bin/env bash
# Installs every Debian package Murivista needs to build, run, test and benchmark.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

PACKAGES=(
  # build
  build-essential cmake ninja-build pkg-config clang-format clang libclang-rt-14-dev
  # Qt 6 (widgets, D-Bus, sound)
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-image-formats-plugins
  qt6-qpa-plugins libgl-dev libxkbcommon-dev
  # imaging
  libvips-dev libvips-tools libjpeg62-turbo-dev libmagickcore-6.q16-dev imagemagick netpbm
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev ffmpeg
  # desktop integration
  libglib2.0-dev libglib2.0-bin libxcb1-dev libxcb-randr0-dev libxcb-xtest0-dev dbus dbus-x11
  # pictures on the library window's toolbar where the desktop has no icon theme
  adwaita-icon-theme
  # tests
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb x11-utils x11-apps x11-xserver-utils xdotool xclip openbox trayer pulseaudio pulseaudio-utils
  # reads back the PostScript pictures the program writes
  ghostscript
  # the desktops the wallpaper tests run: sway, GNOME/Cinnamon/MATE schemas on
  # dconf, Xfce, LXQt
  sway swaybg grim dconf-service gsettings-desktop-schemas cinnamon-desktop-data
  mate-desktop-common xfconf xfdesktop4 pcmanfm-qt
  # packaging checks
  desktop-file-utils appstream
  # benchmark references and sample pictures
  mate-backgrounds gnome-backgrounds feh nitrogen xwallpaper time hyperfine
)

export DEBIAN_FRONTEND=noninteractive
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
