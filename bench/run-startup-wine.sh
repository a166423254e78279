#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the Windows build under Wine against a bare Qt window built the same way, on a
# fresh virtual display with a window manager (Wine draws its own frame without one).
# Usage: run-startup-wine.sh [LINUX_BUILD_DIR] [WINDOWS_BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
linux=${1:-build} windows=$(realpath "${2:-build-windows}") runs=${3:-10}
qt=$(sed -n 's/^Qt6_DIR:PATH=\(.*\)\/lib\/cmake\/Qt6$/\1/p' "$windows/CMakeCache.txt")
[ -n "$qt" ] || { echo "no Qt6_DIR in $windows/CMakeCache.txt" >&2; exit 1; }

source "$here/tests/windows/wine_lib.sh"
work=$(mktemp -d)
trap 'xsession_stop; rm -rf "$work"' EXIT
xsession_start 1280x800
wine_prefix_ensure "$windows/wine"
"$WINESERVER" --persistent=60 & # one server for all runs, as on a session where Wine is in use

for program in tavrelin:tavrelin.exe floor:floor_window.exe; do
    printf '#!/bin/sh\nexec bash %q %q %q %q "$@"\n' "$here/tests/windows/wine-run.sh" "$windows/wine" "$qt" \
        "$windows/${program#*:}" >"$work/${program%%:*}"
    chmod +x "$work/${program%%:*}"
done
"$linux/bench/bench_startup" "$work/tavrelin" "$work/floor" "$runs"
