#!/usr/bin/env bash
# Cross-builds the 64-bit Windows program with MinGW-w64 into build-windows/ (or the folder
# given), against Qt cross-compiled once per machine (scripts/build-qt-windows.sh, cached).
# Usage: build-windows.sh [BUILD_DIR] [EXTRA CMAKE ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
shift || true

bash scripts/install-deps.sh windows
qt_prefix=$(bash scripts/build-qt-windows.sh)

# A folder configured against another Qt (an older build of it) starts afresh: CMake would
# otherwise keep finding that Qt's packages where it found them first.
fresh=()
if [ -f "$build/CMakeCache.txt" ] && ! grep -qxF "Qt6_DIR:PATH=$qt_prefix/lib/cmake/Qt6" "$build/CMakeCache.txt"; then
    echo "$build was configured against another Qt; configuring it afresh against $qt_prefix" >&2
    fresh=(--fresh)
fi
cmake "${fresh[@]}" -S . -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build "$build"
echo "Built $build/tavrelin.exe"
