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
# Qt's DLLs and MinGW's runtime (libstdc++, libgcc_s, libwinpthread), where they were built.
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
export WINEPATH="$(wine_path "$qt/bin");$(wine_path "$gcc_dir");$(wine_path /usr/x86_64-w64-mingw32/lib)"
export QT_PLUGIN_PATH="$(wine_path "$qt/plugins")"
# QtTest's log does not reach a pipe under Wine: a QtTest (TAVRELIN_QTEST set) writes it to a
# file, shown here afterwards.
log=''
if [ -n "${TAVRELIN_QTEST:-}" ]; then
    log=$(mktemp)
    set -- "$@" -o "$(wine_path "$log"),txt"
fi
# With the caller's display, become the program, so that the caller's pid is the program's.
[ -n "$own_display$log" ] || PATH=$program_path exec "$WINE" "$@"
status=0
PATH=$program_path "$WINE" "$@" || status=$?
if [ -n "$log" ]; then
    cat "$log"
    rm -f "$log"
fi
exit "$status"
