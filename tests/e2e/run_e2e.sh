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

make_standin_opener

# --- window, categories, links, Exit --------------------------------------------------------
e2e_open_window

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
# The window manager takes requests in order: once the second one (keep above) shows in the
# window's state, it has dealt with the maximise request too, and the size is final.
state_has_above() { xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
wmctrl -i -r "$win" -b add,maximized_vert,maximized_horz
wmctrl -i -r "$win" -b add,above
check "the window manager has dealt with the maximise request" wait_for 5 state_has_above
geometry=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')
check "the window does not grow when asked to maximise" equals "$geometry" "674x508"
wmctrl -i -r "$win" -b remove,above

icons=$(xprop -id "$win" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
check "the window carries its icon at 16, 32, 48 and 64 pixels" \
    equals "$icons" "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) "

intro=$(memo_text)
check "the text area starts with the introduction" equals "$(head -n1 <<<"$intro")" "Tavrelin"

for n in 1 2 3 4 5 6 7 8; do
    click "$list_x" $((list_first_y + (n - 1) * list_step))
    check "category $n shows its text" equals "$(memo_text)" "$(expected_text "$n")"
done

# --- search: by words, by a pressed combination, and back -------------------------------------
# memo_shows TEXT: the text area holds TEXT; polled, since the program takes keys in its own time.
memo_shows() { [ "$(memo_text)" = "$1" ]; }
check_memo_shows() { # check_memo_shows DESCRIPTION TEXT
    wait_for 5 memo_shows "$2"
    check "$1" equals "$(memo_text)" "$2"
}
before=$(memo_text)
xdotool key --window "$win" ctrl+f
xdotool type --window "$win" --delay 50 'ctrl esc'
check_memo_shows "searching by words shows the matching lines under their categories" \
    "$(printf '常见用法\nCtrl+Esc\t显示“开始”菜单\n\nCtrl快捷键\nCtrl+Esc\t显示开始菜单')"
xdotool key --window "$win" ctrl+f ctrl+a BackSpace Tab alt+Return
check_memo_shows "a pressed combination is captured and found, spelt either way" \
    "$(printf '常见用法\nAlt+Enter\t查看所选项目的属性\n\nAlt快捷键\nAlt+回车\t查看文件属性')"
xdotool key --window "$win" ctrl+f Escape
check_memo_shows "closing the search puts the text area back" "$before"

# Shift with a digit or a sign: the key is named as pressed, not as the sign it types.
xdotool key --window "$win" ctrl+f Tab alt+shift+1
check_memo_shows "Alt+Shift+1 is captured as such, not as Alt+Shift+!" \
    "$(printf '辅助键盘快捷键\nAlt+Shift+1\t显示所有具有"标题1"样式的标题')"
xdotool key --window "$win" ctrl+f Tab alt+shift+minus # reading the text area took the focus
check_memo_shows "Alt+Shift+- is captured as such, not as Alt+Shift+_" \
    "$(printf '辅助键盘快捷键\nAlt+Shift+ -\t折叠标题下的文本')"
xdotool key --window "$win" Escape

# The reader's place in the text area survives a search: typing after Esc goes on where it was.
click "$list_x" $((list_first_y + list_step))
click 400 300
xdotool key --window "$win" ctrl+End
xdotool type --window "$win" --delay 30 ENDNOTE
xdotool key --window "$win" ctrl+f
xdotool type --window "$win" --delay 30 alt
xdotool key --window "$win" Escape
xdotool type --window "$win" --delay 30 AFTER
memo_ends_after() { [[ "$(memo_text)" == *ENDNOTEAFTER ]]; }
wait_for 5 memo_ends_after
check "after Esc, typing goes on at the caret the search found" memo_ends_after

# From the About page, a search brings its results into view.
xdotool key --window "$win" ctrl+Tab
xdotool key --window "$win" ctrl+f
xdotool type --window "$win" --delay 30 'ctrl esc'
check_memo_shows "a search from the About page shows its results" \
    "$(printf '常见用法\nCtrl+Esc\t显示“开始”菜单\n\nCtrl快捷键\nCtrl+Esc\t显示开始菜单')"
xdotool key --window "$win" Escape ctrl+Tab # the search put the About page back; turn it again

check_link_buttons 5 "$maker_host" "$zeltaro_host" "$pellavin_host"

opened_pages() { grep -c '^http' "$work/opened"; }
opened_twice() { [ "$(opened_pages)" -ge 2 ]; }
: >"$work/opened"
click "$update_x" "$button_y"
click "$update_x" "$button_y"
wait_for 5 opened_twice
check "two clicks open the page twice" equals "$(opened_pages)" "2"

# An opener that fails, then none at all: the program goes on either way.
echo 1 >"$work/opener-status"
: >"$work/opened"
click "$zeltaro_x" "$button_y"
wait_for 5 opened_is "$(printf '1\nhttp://%s/?qq=velquor%s' "$zeltaro_host" "$version")"
check "a failing opener is called with the address" equals "$(cat "$work/opened")" \
    "$(printf '1\nhttp://%s/?qq=velquor%s' "$zeltaro_host" "$version")"
check "and leaves the program running" running
rm "$work/bin/xdg-open"
click "$pellavin_x" "$button_y"
# The window answers input given after the click, so the click has been dealt with.
click "$list_x" $((list_first_y + 2 * list_step))
check "with the opener missing, the window still works" equals "$(memo_text)" "$(expected_text 3)"
check "and the program still runs" running

e2e_check_closing

# --- the other ways to close ----------------------------------------------------------------
start_program
wmctrl -i -c "$win"
check "the close box ends the program with status 0" ended_with 0

start_program
xdotool windowactivate --sync "$win" key --clearmodifiers Return
check "Enter at once presses Exit, which has the focus" ended_with 0

check_summary
