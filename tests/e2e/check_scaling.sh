#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program at 150 % and 200 % (QT_SCALE_FACTOR) on Xvfb: the window keeps its layout in
# proportion (client size, a category picked at the scaled position shows its text) and a
# screenshot of each is kept next to the build for a look.
# Usage: check_scaling.sh PROGRAM CONTENT_DIR SCREENSHOT_DIR
set -uo pipefail
program=$1 content=$2 shots=$3

source "$(dirname "$0")/e2e_lib.sh"
e2e_begin 2800x2000
mkdir -p "$shots"

for scale in 1.5 2; do
    export QT_SCALE_FACTOR=$scale
    start_program
    check "$scale: the window appears" test -n "$win"
    [ -n "$win" ] || continue
    size=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')
    check "$scale: client area in proportion" \
        equals "$size" "$(awk "BEGIN{printf \"%dx%d\", 674*$scale, 508*$scale}")"
    click 80 125 # the fourth category, where the layout puts it
    check "$scale: a pick at the scaled position shows its text" equals "$(memo_text)" "$(expected_text 4)"
    shot="$shots/tavrelin-${scale}x.png"
    import -window "$win" "$shot"
    check "$scale: the screenshot shows the whole client area" \
        equals "$(identify -format '%wx%h' "$shot")" "$size"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null
done

check_summary
