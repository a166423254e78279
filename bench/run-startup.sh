#!/usr/bin/env bash
# Runs the start-up benchmark on a fresh virtual display. Usage: run-startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build} runs=${2:-10}
work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=":$(head -n1 "$work/display")" "$build/bench/bench_startup" "$build/app/tavrelin" "$build/bench/floor_window" "$runs"
