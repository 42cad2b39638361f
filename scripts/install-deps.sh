#!/usr/bin/env bash
# Installs the Debian packages of one set and those of the sets below it:
#
#   scripts/install-deps.sh run    building and running the program (the default)
#   scripts/install-deps.sh test   and building and running every test
#   scripts/install-deps.sh bench  and the benchmarks' reference programs and pictures
#
# Runs apt only when a package of the set is missing.
set -euo pipefail

set_name=${1:-run}
case "$set_name" in
  run | test | bench) ;;
  *)
    echo "usage: $0 [run | test | bench]" >&2
    exit 2
    ;;
esac

RUN=(
  # the build, and the Debian package (CPack asks `file` what each file is)
  build-essential cmake ninja-build pkg-config file
  # Qt 6: widgets, D-Bus, sound; the X11 and Wayland platforms and the rarer
  # picture formats are plugins
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl-dev libxkbcommon-dev
  qt6-qpa-plugins qt6-wayland qt6-image-formats-plugins
  # translations: lupdate/lrelease and their CMake functions to build, Qt's own
  # translated texts to run
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # imaging
  libvips-dev libmagickcore-6.q16-dev libjpeg62-turbo-dev libdeflate-dev libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  # desktop integration
  libglib2.0-dev libxcb1-dev libxcb-randr0-dev libxcb-shm0-dev
  # pictures on the library window's toolbar where the desktop has no icon theme
  adwaita-icon-theme
)

TEST=(
  # the tests, the format check and the benchmarks' build
  libgtest-dev libgmock-dev libbenchmark-dev libxcb-xtest0-dev clang-format
  # writes the PNG fixtures of every kind the decoders are compared on
  libpng-dev
  # the sanitizer and fuzz builds
  clang libclang-rt-14-dev
  # reference tools the picture tests compare against, and their sample pictures
  libvips-tools imagemagick netpbm ffmpeg mate-backgrounds
  # reads back the PostScript pictures the program writes
  ghostscript
  # X11 sessions, the tray, the clipboard and the sound server the tests start
  xvfb x11-utils x11-xserver-utils xdotool xclip openbox trayer feh
  dbus libglib2.0-bin pulseaudio pulseaudio-utils
  # the accessibility bus and its registry, and libatspi, through which the
  # accessibility test asks the program what screen readers ask
  at-spi2-core libatspi2.0-dev
  # the desktops the wallpaper tests run: sway, GNOME/Cinnamon/MATE schemas on
  # dconf, Xfce, LXQt; Qt's JavaScript engine for the stand-in Plasma shell
  sway swaybg grim dconf-service gsettings-desktop-schemas cinnamon-desktop-data
  mate-desktop-common xfconf xfdesktop4 pcmanfm-qt qt6-declarative-dev
  # the package's checks
  desktop-file-utils appstream man-db lintian
  # the shells whose completions the tests try beside bash
  zsh fish
)

BENCH=(
  # the other wallpaper setters timed beside Murivista, their photographs,
  # and the timers
  gnome-backgrounds nitrogen xwallpaper time hyperfine
)

PACKAGES=("${RUN[@]}")
case "$set_name" in
  test) PACKAGES+=("${TEST[@]}") ;;
  bench) PACKAGES+=("${TEST[@]}" "${BENCH[@]}") ;;
esac

# One question to dpkg for the whole set keeps a build that needs nothing
# fast; dpkg-query fails for a package it has never seen.
known=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${PACKAGES[@]}" 2> /dev/null || true)
installed=" $(awk '$1 == "ii" { print $2 }' <<< "$known" | tr '\n' ' ') "
missing=()
for p in "${PACKAGES[@]}"; do
  [[ $installed == *" $p "* ]] || missing+=("$p")
done
if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
