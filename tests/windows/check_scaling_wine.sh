#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build on scaled displays: the prefix's resolution (LogPixels) at 120, 144 and
# 192 dpi, and at each the real program under Wine on Xvfb (client area, a pick at the scaled
# position, a screenshot kept) and tst_scaling inside it (controls and texts inside, the drawing
# resolution, the title bar's icons). A prefix of its own, so that the other Wine tests keep 96.
# Usage: check_scaling_wine.sh WINEPREFIX QT_PREFIX PROGRAM.exe TST_SCALING.exe CONTENT_DIR SCREENSHOT_DIR
set -uo pipefail
wineprefix=$1 qt=$2 program=$3 inside=$4 content=$5 shots=$6
wine_run="$(cd "$(dirname "$0")" && pwd)/wine-run.sh"

source "$(dirname "$0")/../e2e/e2e_lib.sh"
source "$(dirname "$0")/wine_lib.sh"
e2e_begin 2800x2000
wine_prefix_ensure "$wineprefix"
mkdir -p "$shots"

set_dpi() { # set_dpi DPI: the prefix's resolution, taken up by the next Wine session
    "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    "$WINESERVER" -k 2>/dev/null
    "$WINESERVER" --wait
}
start_program() {
    /bin/bash "$wine_run" "$wineprefix" "$qt" "$program" >"$work/program.log" 2>&1 &
    app_pid=$!
    win=$(xsession_main_window)
    [ -n "$win" ] && sleep 1 # Wine maps the window before its first paint is done
}
memo_lines() { memo_text | tr -d '\r'; }

for dpi in 120 144 192; do
    set_dpi "$dpi"
    TAVRELIN_EXPECTED_DPI=$dpi TAVRELIN_QTEST=1 timeout 300 bash "$wine_run" "$wineprefix" "$qt" "$inside" \
        >"$work/inside.log" 2>&1
    check "$dpi dpi: controls, texts and icons inside the program (tst_scaling)" \
        grep -q '^Totals: [0-9]* passed, 0 failed' "$work/inside.log"
    grep -E '^(FAIL|   Loc|Totals)' "$work/inside.log"

    start_program
    check "$dpi dpi: the window appears" test -n "$win"
    [ -n "$win" ] || { cat "$work/program.log"; continue; }
    export E2E_SCALE=$(awk "BEGIN{print $dpi / 96}")
    size=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')
    # Rounded as Qt rounds a scaled size: half away from zero.
    check "$dpi dpi: client area is 674x508 times $E2E_SCALE" \
        equals "$size" "$(awk "BEGIN{printf \"%dx%d\", int(674 * $E2E_SCALE + 0.5), int(508 * $E2E_SCALE + 0.5)}")"
    click 80 125 # the fourth category, where the layout puts it
    sleep 0.5 # its text painted, for the screenshot (reading it back below selects it all)
    shot="$shots/tavrelin-wine-${dpi}dpi.png"
    import -window "$win" "$shot"
    check "$dpi dpi: the screenshot shows the whole client area" equals "$(identify -format '%wx%h' "$shot")" "$size"
    check "$dpi dpi: a pick at the scaled position shows its text" equals "$(memo_lines)" "$(expected_text 4)"
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    unset E2E_SCALE
done

check_summary
