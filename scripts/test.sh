#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first the release build, then a clang
# build with AddressSanitizer and UndefinedBehaviorSanitizer that also runs the fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
ctest --test-dir build --output-on-failure

CC=clang-14 CXX=clang++-14 cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAVRELIN_SANITIZE=address,undefined -DTAVRELIN_FUZZ=ON -DTAVRELIN_BUILD_BENCH=OFF
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure
