#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end: the built program on a real X server (Xvfb) under a window manager (openbox),
# driven with xdotool as a person would, its text area read back through the clipboard.
# Links are caught by a stand-in xdg-open, the only thing on the program's PATH.
#
# Usage: run_e2e.sh PROGRAM CONTENT_DIR MAKER_HOST ZELTARO_HOST PELLAVIN_HOST
set -uo pipefail

program=$1 content=$2 maker_host=$3 zeltaro_host=$4 pellavin_host=$5

source "$(dirname "$0")/e2e_lib.sh"
e2e_begin 1280x800

# --- the stand-in opener --------------------------------------------------------------------
mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<STANDIN
#!/bin/sh
# Records how many arguments it got and each one, then exits with the status asked for.
{ printf '%s\n' "\$#"; for a in "\$@"; do printf '%s\n' "\$a"; done; } >>"$work/opened"
exit \$(cat "$work/opener-status" 2>/dev/null || echo 0)
STANDIN
chmod +x "$work/bin/xdg-open"


# --- window, categories, links, Exit --------------------------------------------------------
start_program
check "the window appears with its caption" test -n "$win"
[ -n "$win" ] || { cat "$work/program.log"; echo "$passed passed, $((failed + 1)) failed"; exit 1; }

geometry=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')
check "client area is 674x508" equals "$geometry" "674x508"

# The whole window, the window manager's frame included, sits at the centre of the desktop.
frame_centred() {
    local left right top bottom x y
    IFS=', ' read -r left right top bottom < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //')
    # The client area's corner on the screen, less the frame's left and top edges.
    x=$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left Y: *//p')
    equals "$((x - left)),$((y - top))" "$(((1280 - 674 - left - right) / 2)),$(((800 - 508 - top - bottom) / 2))"
}
check "the window, frame included, is centred on the desktop" frame_centred
wmctrl -i -r "$win" -b add,maximized_vert,maximized_horz
sleep 0.3
geometry=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')
check "the window does not grow when asked to maximise" equals "$geometry" "674x508"

icons=$(xprop -id "$win" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
check "the window carries its icon at 16, 32 and 48 pixels" \
    equals "$icons" "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) "

intro=$(memo_text)
check "the text area starts with the introduction" equals "$(head -n1 <<<"$intro")" "Tavrelin"

for n in 1 2 3 4 5 6 7 8; do
    click "$list_x" $((list_first_y + (n - 1) * list_step))
    check "category $n shows its text" equals "$(memo_text)" "$(expected_text "$n")"
done

# --- search: by words, by a pressed combination, and back -------------------------------------
before=$(memo_text)
xdotool key --window "$win" ctrl+f
sleep 0.3
xdotool type --window "$win" --delay 50 'ctrl esc'
check "searching by words shows the matching lines under their categories" equals "$(memo_text)" \
    "$(printf '常见用法\nCtrl+Esc\t显示“开始”菜单\n\nCtrl快捷键\nCtrl+Esc\t显示开始菜单')"
xdotool key --window "$win" ctrl+f ctrl+a BackSpace Tab alt+Return
check "a pressed combination is captured and found, spelt either way" equals "$(memo_text)" \
    "$(printf '常见用法\nAlt+Enter\t查看所选项目的属性\n\nAlt快捷键\nAlt+回车\t查看文件属性')"
xdotool key --window "$win" ctrl+f Escape
sleep 0.2
check "closing the search puts the text area back" equals "$(memo_text)" "$before"

check_link_buttons 5 "$maker_host" "$zeltaro_host" "$pellavin_host"

: >"$work/opened"
click "$update_x" "$button_y"
click "$update_x" "$button_y"
wait_for 5 test "$(grep -c '^http' "$work/opened")" -ge 2
check "two clicks open the page twice" equals "$(grep -c '^http' "$work/opened")" "2"

echo 1 >"$work/opener-status"
click "$zeltaro_x" "$button_y"
sleep 0.5
check "a failing opener leaves the program running" running
rm "$work/bin/xdg-open"
click "$pellavin_x" "$button_y"
sleep 0.5
check "a missing opener leaves the program running" running
click "$list_x" $((list_first_y + 2 * list_step))
check "and the window still works" equals "$(memo_text)" "$(expected_text 3)"

click "$exit_x" "$button_y"
check "Exit ends the program with status 0" ended_with 0

# --- the other ways to close ----------------------------------------------------------------
start_program
xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4
check "Alt+F4 ends the program with status 0" ended_with 0

start_program
wmctrl -i -c "$win"
check "the close box ends the program with status 0" ended_with 0

start_program
xdotool windowactivate --sync "$win" key --clearmodifiers Return
check "Enter at once presses Exit, which has the focus" ended_with 0

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
