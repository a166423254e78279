#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Without a display (a server, a
# container) it starts the program on a virtual display instead, saves a screenshot and ends it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target tavrelin

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/app/tavrelin
fi
echo "No display here: starting Tavrelin on a virtual display for a screenshot."
bash scripts/screenshot.sh build/app/tavrelin "$PWD/screenshots/tavrelin.png" 2
