# SPDX-License-Identifier: MIT
# Sourced by the scripts that show the program without a real display: a virtual X server
# (Xvfb), optionally with a window manager (openbox). The caller stops it with xsession_stop.

# The program's caption, by which its window is found: its name and the version it shows.
TAVRELIN_TITLE="Tavrelin$(bash "$(dirname "${BASH_SOURCE[0]}")/product-version.sh")" || return 1
xsession_title_pattern() { printf '^%s$' "${TAVRELIN_TITLE//./\\.}"; }

XSESSION_PIDS=()
XSESSION_DIR=''

# xsession_start WIDTHxHEIGHT [--no-wm]: sets DISPLAY to a fresh virtual display.
xsession_start() {
    XSESSION_DIR=$(mktemp -d)
    local fd
    exec {fd}>"$XSESSION_DIR/display"
    Xvfb -displayfd "$fd" -screen 0 "$1x24" -nolisten tcp >"$XSESSION_DIR/xvfb.log" 2>&1 &
    XSESSION_PIDS+=($!)
    exec {fd}>&-
    local tries
    for tries in $(seq 100); do
        [ -s "$XSESSION_DIR/display" ] && break
        sleep 0.1
    done
    [ -s "$XSESSION_DIR/display" ] || { echo "Xvfb did not start" >&2; cat "$XSESSION_DIR/xvfb.log" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$XSESSION_DIR/display")"
    [ "${2:-}" = --no-wm ] && return 0
    openbox --sm-disable >"$XSESSION_DIR/openbox.log" 2>&1 &
    XSESSION_PIDS+=($!)
    for tries in $(seq 100); do
        wmctrl -m >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "openbox did not start" >&2
    return 1
}

xsession_stop() {
    local pid
    for pid in "${XSESSION_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [ -n "$XSESSION_DIR" ] && rm -rf "$XSESSION_DIR"
    XSESSION_PIDS=()
}

# The program's main window, once it is shown (nothing, and failure, after 20 seconds without it).
xsession_main_window() {
    # xdotool gives up with an X error when a window vanishes while it searches (Wine replaces
    # a new window's X window once), so a search that ends empty-handed is tried again.
    local deadline=$((SECONDS + 20)) found
    while [ "$SECONDS" -lt "$deadline" ]; do
        found=$(timeout 5 xdotool search --sync --onlyvisible --name "$(xsession_title_pattern)" 2>/dev/null | head -n1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.2
    done
    return 1
}
