#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a program of the Windows build under Wine, with Qt's DLLs and plugins found, in a prefix
# of the build's own. Without a display it brings up a virtual one for the program's life.
# The build's tests run through this (CMAKE_CROSSCOMPILING_EMULATOR).
# The program gets the PATH this script was given (a test may give it only a stand-in opener).
# Usage: wine-run.sh WINEPREFIX QT_PREFIX PROGRAM [ARGUMENTS...]
set -euo pipefail
prefix=$1 qt=$2
shift 2
program_path=$PATH
export PATH=/usr/bin:/bin:$PATH
source "$(dirname "$0")/wine_lib.sh"

own_display=''
if [ -z "${DISPLAY:-}" ]; then
    own_display=1
    trap xsession_stop EXIT
    xsession_start 1280x800 --no-wm
fi
wine_prefix_ensure "$prefix"
export WINEPATH="$(wine_path "$qt/bin")"
export QT_PLUGIN_PATH="$(wine_path "$qt/plugins")"
# With the caller's display, become the program, so that the caller's pid is the program's.
[ -n "$own_display" ] || PATH=$program_path exec "$WINE" "$@"
status=0
PATH=$program_path "$WINE" "$@" || status=$?
exit "$status"
