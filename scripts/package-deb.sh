#!/usr/bin/env bash
# Makes the Debian package in dist/: a release build with Debian's hardening flags, packed by
# CPack from the install rules, then checked with lintian (an error fails the script).
# Usage: package-deb.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-deb}

bash scripts/install-deps.sh >&2
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DTAVRELIN_BUILD_TESTS=OFF -DTAVRELIN_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >&2
cmake --build "$build" >&2
(cd "$build" && cpack -G DEB >&2)

deb=$(ls "$build"/tavrelin_*_amd64.deb)
mkdir -p dist
cp "$deb" dist/
deb=dist/$(basename "$deb")
# Errors fail; warnings are printed for the reader.
lintian --fail-on error --info "$deb" >&2
echo "$deb"
