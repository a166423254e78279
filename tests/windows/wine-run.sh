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

own_display='' log='' child=''
# Whatever ends this script (the program ending, Ctrl+C, a TERM or HUP signal) takes the program,
# the display it brought up and the log file with it.
finish() {
    [ -n "$child" ] && kill "$child" 2>/dev/null
    [ -n "$log" ] && rm -f "$log"
    [ -n "$own_display" ] && xsession_stop
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP
if [ -z "${DISPLAY:-}" ]; then
    own_display=1
    xsession_start 1280x800 --no-wm
fi
wine_prefix_ensure "$prefix"
# Qt's DLLs and MinGW's runtime (libstdc++, libgcc_s, libwinpthread), where they were built.
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
export WINEPATH="$(wine_path "$qt/bin");$(wine_path "$gcc_dir");$(wine_path /usr/x86_64-w64-mingw32/lib)"
export QT_PLUGIN_PATH="$(wine_path "$qt/plugins")"
# QtTest's log does not reach a pipe under Wine: a QtTest (TAVRELIN_QTEST set) writes it to a
# file, shown here afterwards.
if [ -n "${TAVRELIN_QTEST:-}" ]; then
    log=$(mktemp)
    set -- "$@" -o "$(wine_path "$log"),txt"
fi
# With the caller's display, become the program, so that the caller's pid is the program's.
[ -n "$own_display$log" ] || PATH=$program_path exec "$WINE" "$@"
# In the background and waited for, so that a signal reaches the traps at once.
PATH=$program_path "$WINE" "$@" &
child=$!
status=0
wait "$child" || status=$?
child=''
[ -z "$log" ] || cat "$log"
exit "$status"
