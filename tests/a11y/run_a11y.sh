#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program read the way a screen reader reads it: over a real AT-SPI accessibility bus, on
# Xvfb, in a D-Bus session of the test's own, on an English desktop. The bus is switched on
# only after the program has started, as when a reader starts Orca later.
# Needs at-spi2-core, python3-pyatspi, dbus, Xvfb, openbox, xdotool (scripts/install-deps.sh).
# Usage: run_a11y.sh PROGRAM MAKER_HOST
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TAVRELIN_A11Y_SESSION:-}" ]; then
    TAVRELIN_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
program=$1 maker_host=$2

source "$here/../../scripts/xsession.sh"
xsession_start 1024x768 || exit 1
launcher_pid='' app_pid=''
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null
    xsession_stop
}
trap cleanup EXIT

# The bus launcher without the display: it then leaves no address on the X root window, which
# would switch Qt's accessibility on at start whatever the bus's IsEnabled says.
env -u DISPLAY /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
env LANG=C LC_ALL=C LANGUAGE= "$program" >/dev/null 2>&1 &
app_pid=$!
xsession_main_window >/dev/null || { echo "FAIL: the window did not open"; exit 1; }

/usr/bin/python3 "$here/check_a11y.py" "$maker_host" "$TAVRELIN_TITLE"
