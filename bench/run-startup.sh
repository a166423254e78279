#!/usr/bin/env bash
# Runs the start-up benchmark on a fresh virtual display. Usage: run-startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build} runs=${2:-10}
source "$(dirname "$0")/../scripts/xsession.sh"
trap xsession_stop EXIT
xsession_start 1280x800 --no-wm # a window manager would only add its own noise
"$build/bench/bench_startup" "$build/app/tavrelin" "$build/bench/floor_window" "$runs"
