#!/usr/bin/env bash
# Cross-compiles Qt's Core, Gui, Widgets and Test for 64-bit Windows from Debian's own qtbase
# source (the same 6.4.2 as the Linux build), once per machine: the result is cached outside the
# checkout, keyed by version and by the revision of the switches below. Prints the install prefix.
# Takes about half an hour on two cores when the cache is cold, nothing when it is warm.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

qt_version=6.4.2
config_revision=2   # bump when the switches below change, so that a stale cache is not reused
cache_root="${TAVRELIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tavrelin}"
prefix="$cache_root/qt-$qt_version-mingw64-r$config_revision"

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

bash "$here/scripts/install-deps.sh" windows >&2

# An interrupted build is taken up where it stopped.
work="$cache_root/qt-$qt_version-work"
rm -rf "$prefix"
mkdir -p "$work"
cd "$work"
fetch_source() {
    # apt-get source needs a deb-src entry; add one for the same archive as the binaries.
    if ! apt-get source --download-only -q=2 qt6-base >/dev/null 2>&1; then
        if [ "$(id -u)" -ne 0 ]; then
            echo "Need a deb-src entry for Debian's archive; run this script as root once." >&2
            exit 1
        fi
        if [ -f /etc/apt/sources.list.d/debian.sources ]; then
            sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
                >/etc/apt/sources.list.d/tavrelin-deb-src.sources
        else
            echo "deb-src http://deb.debian.org/debian bookworm main" >/etc/apt/sources.list.d/tavrelin-deb-src.list
        fi
        apt-get update -q >&2
        rm -f ./*.dsc ./*.tar.* ./*.diff.*
    fi
    # The source package's version must be the one the host tools come from.
    local version
    version=$(apt-cache showsrc qt6-base | sed -n 's/^Version: //p' | grep "^$qt_version" | head -n1)
    [ -n "$version" ] || { echo "Debian has no qt6-base source of version $qt_version" >&2; exit 1; }
    echo "Fetching Debian's qt6-base $version source" >&2
    apt-get source -q "qt6-base=$version" >&2
}
src=$(find . -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n1)
if [ -z "$src" ]; then
    fetch_source
    src=$(find . -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n1)
    [ -n "$src" ] || { echo "qt6-base source not unpacked" >&2; exit 1; }
fi

# Host tools (moc, rcc, uic) come from Debian's Linux Qt of the same version. Text is drawn
# through GDI: the DirectWrite 3 font database needs the Direct2D part of Qt Gui, which the
# program does not use (and which Qt's own MinGW builds usually lack).
cmake -S "$src" -B build -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_pkg_config=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_icu=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF >&2
cmake --build build >&2
cmake --install build >&2

touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
