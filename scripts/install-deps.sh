#!/usr/bin/env bash
# Installs what building, running and testing Tavrelin needs on Debian 12. Safe to run again:
# apt-get only touches what is missing. With "windows" it installs what the Windows cross-build,
# its tests under Wine and its packaging need instead.
set -euo pipefail

windows_packages=(
  build-essential cmake ninja-build perl dpkg-dev patch
  qt6-base-dev qt6-base-dev-tools libgl-dev
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev mingw-w64-tools
  wine wine64 nsis zip unzip advancecomp qt6-translations-l10n
  fonts-wqy-microhei xvfb xdotool xclip x11-utils imagemagick openbox wmctrl poppler-utils
)

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev libxkbcommon-x11-dev
  libicu-dev
  fonts-wqy-microhei
  xvfb xdotool xclip x11-utils imagemagick openbox wmctrl
  clang-14 libclang-rt-14-dev
  libbenchmark-dev
  binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  desktop-file-utils appstream
  qt6-translations-l10n
  at-spi2-core python3-pyatspi dbus
  dpkg-dev lintian debootstrap
  poppler-utils cups-daemon cups-client
)

[ "${1:-}" = windows ] && packages=("${windows_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}; run this script as root (or with sudo)." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
