#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the release build, a clang build with
# AddressSanitizer and UndefinedBehaviorSanitizer that also runs the fuzzer, the Debian package
# in a clean Debian 12 system, and the Windows cross-build under Wine with its zip and installer.
# The first run on a machine also cross-compiles Qt for Windows (about an hour on two cores,
# alongside the Linux tests) and makes the clean Debian system (about a minute); both are cached
# afterwards.
#
# Every step has a time limit; a step that fails or overruns it ends the run with its name.
set -euo pipefail
cd "$(dirname "$0")/.."

# step SECONDS NAME COMMAND...: runs one step within SECONDS; its output is the command's.
step() {
    local limit=$1 name=$2 status=0
    shift 2
    echo "=== $name" >&2
    timeout --kill-after=30 "$limit" "$@" || status=$?
    [ "$status" -eq 0 ] && return 0
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        echo "FAILED: $name: stopped after its limit of $limit s" >&2
    else
        echo "FAILED: $name (status $status)" >&2
    fi
    exit 1
}

step 1800 "installing what is missing" bash scripts/install-deps.sh
step 1800 "installing what the Windows build needs" bash scripts/install-deps.sh windows

# Qt for Windows is built (once per machine) while the Linux builds and tests run, at a lower
# priority: those spend much of their time waiting on windows and timers. Its own session, so
# that it is stopped whole if this script ends early.
mkdir -p build
setsid nice -n 10 timeout --kill-after=30 4800 bash scripts/build-qt-windows.sh >build/qt-windows.log 2>&1 &
qt_build=$!
trap 'kill -- -"$qt_build" 2>/dev/null || true' EXIT

step 600 "configuring the release build" cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
step 1800 "building the release build" cmake --build build
step 2400 "testing the release build" ctest --test-dir build --output-on-failure

# The first command of the README, on a machine without a display: a screenshot, then the end.
rm -f screenshots/tavrelin.png
step 300 "scripts/run.sh without a display" env -u DISPLAY -u WAYLAND_DISPLAY bash scripts/run.sh
shot_size=$(identify -format '%w %h' screenshots/tavrelin.png 2>/dev/null || echo '0 0')
read -r shot_w shot_h <<<"$shot_size"
if [ "$shot_w" -lt 674 ] || [ "$shot_h" -lt 508 ]; then
    echo "FAILED: scripts/run.sh left no screenshot of the whole window (got ${shot_w}x${shot_h})" >&2
    exit 1
fi

step 600 "configuring the sanitizer build" env CC=clang-14 CXX=clang++-14 \
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAVRELIN_SANITIZE=address,undefined -DTAVRELIN_FUZZ=ON -DTAVRELIN_BUILD_BENCH=OFF
step 2400 "building the sanitizer build" cmake --build build-asan
# Leak detection on, for the tests and for the real program the end-to-end tests start.
step 2400 "testing the sanitizer build" env ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure

# The Debian package, installed, run and purged in a clean Debian 12 system of its own.
deb=$(step 1200 "making the Debian package" bash scripts/package-deb.sh)
step 1800 "the Debian package in a clean Debian 12 system" bash tests/deb/check_deb_install.sh "$deb" resources/content

# Windows: the same tests under Wine, then the downloads as a reader gets them.
echo "=== waiting for Qt for Windows (log: build/qt-windows.log)" >&2
if ! wait "$qt_build"; then
    tail -n 40 build/qt-windows.log >&2
    echo "FAILED: building Qt for Windows (or it overran its 80 minutes); the whole log is build/qt-windows.log" >&2
    exit 1
fi
step 1800 "building for Windows" bash scripts/build-windows.sh build-windows
step 2400 "testing the Windows build under Wine" ctest --test-dir build-windows --output-on-failure --parallel 2
downloads=$(step 1200 "making the Windows zip and installer" bash scripts/package-windows.sh build-windows)
mapfile -t downloads <<<"$downloads"
if [ "${#downloads[@]}" -ne 2 ]; then
    echo "FAILED: the Windows packaging named ${#downloads[@]} files, not the zip and the installer" >&2
    exit 1
fi
step 1800 "the Windows zip and installer under Wine" bash tests/windows/check_package.sh "${downloads[@]}"
echo "=== every step passed" >&2
