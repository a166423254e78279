#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the release build, a clang build with
# AddressSanitizer and UndefinedBehaviorSanitizer that also runs the fuzzer, the Debian package
# in a clean Debian 12 system, and the Windows cross-build under Wine with its zip and installer.
# The first run on a machine also cross-compiles Qt for Windows (about half an hour) and makes
# the clean Debian system (about a minute); both are cached afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/install-deps.sh windows

# Qt for Windows is built (once per machine) while the Linux builds and tests run, at a lower
# priority: those spend much of their time waiting on windows and timers. Its own session, so
# that it is stopped whole if this script ends early.
mkdir -p build
setsid nice -n 10 bash scripts/build-qt-windows.sh >build/qt-windows.log 2>&1 &
qt_build=$!
trap 'kill -- -"$qt_build" 2>/dev/null || true' EXIT

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
ctest --test-dir build --output-on-failure

CC=clang-14 CXX=clang++-14 cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAVRELIN_SANITIZE=address,undefined -DTAVRELIN_FUZZ=ON -DTAVRELIN_BUILD_BENCH=OFF
cmake --build build-asan
(
    # Leak detection on, for the tests and for the real program the end-to-end tests start.
    export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
    export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    ctest --test-dir build-asan --output-on-failure
)

# The Debian package, installed, run and purged in a clean Debian 12 system of its own.
deb=$(bash scripts/package-deb.sh)
bash tests/deb/check_deb_install.sh "$deb" resources/content

# Windows: the same tests under Wine, then the downloads as a reader gets them.
if ! wait "$qt_build"; then
    tail -n 40 build/qt-windows.log
    echo "Building Qt for Windows failed; the whole log is build/qt-windows.log" >&2
    exit 1
fi
bash scripts/build-windows.sh build-windows
ctest --test-dir build-windows --output-on-failure
mapfile -t downloads < <(bash scripts/package-windows.sh build-windows)
bash tests/windows/check_package.sh "${downloads[@]}"
