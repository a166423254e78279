#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end for the Windows build: the real program under Wine on Xvfb with a window manager,
# in a prefix whose code page is 1252, driven with xdotool and read back through the clipboard
# (Wine shares it with X). Links go through Wine's browser bridge to a stand-in xdg-open, the
# only thing on the program's PATH. Leaves a screenshot beside the program.
#
# Usage: run_e2e_wine.sh WINEPREFIX QT_PREFIX PROGRAM.exe CONTENT_DIR MAKER_HOST ZELTARO_HOST PELLAVIN_HOST
set -uo pipefail

wineprefix=$1 qt=$2 program=$3 content=$4 maker_host=$5 zeltaro_host=$6 pellavin_host=$7
wine_run="$(cd "$(dirname "$0")" && pwd)/wine-run.sh"

source "$(dirname "$0")/../e2e/e2e_lib.sh"
source "$(dirname "$0")/wine_lib.sh"
e2e_begin 1280x800
wine_prefix_ensure "$wineprefix"

make_standin_opener

start_program() {
    : >"$work/opened"
    env PATH="$work/bin" /bin/bash "$wine_run" "$wineprefix" "$qt" "$program" >"$work/program.log" 2>&1 &
    app_pid=$!
    win=$(xsession_main_window)
    [ -n "$win" ] && sleep 1 # Wine maps the window before its first paint is done
}
# Wine hands the clipboard to X with Windows line breaks kept or not, by version: compare without.
memo_lines() { memo_text | tr -d '\r'; }


e2e_open_window

intro=$(memo_lines)
check "the text area starts with the introduction" equals "$(head -n1 <<<"$intro")" "Tavrelin"

for n in 1 2 3 4 5 6 7 8; do
    click "$list_x" $((list_first_y + (n - 1) * list_step))
    check "category $n shows its text (code page 936 on a 1252 system)" \
        equals "$(memo_lines)" "$(expected_text "$n")"
done

click "$list_x" "$list_first_y"
xdotool key --window "$win" a
check "typing A in the list shows the Alt category" equals "$(memo_lines)" "$(expected_text 3)"
click "$list_x" "$list_first_y" # reading the memo took the focus there
sleep 0.6
xdotool key --window "$win" s
check "S after a pause shows the Shift category" equals "$(memo_lines)" "$(expected_text 4)"

import -window root "$(dirname "$program")/tavrelin-wine.png" 2>/dev/null

check_link_buttons 20 "$maker_host" "$zeltaro_host" "$pellavin_host"

e2e_check_closing

check_summary
