#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end: the built program on a real X server (Xvfb) under a window manager (openbox),
# driven with xdotool as a person would, its text area read back through the clipboard.
# Links are caught by a stand-in xdg-open, the only thing on the program's PATH.
#
# Usage: run_e2e.sh PROGRAM CONTENT_DIR MAKER_HOST ZELTARO_HOST PELLAVIN_HOST
set -uo pipefail

program=$1 content=$2 maker_host=$3 zeltaro_host=$4 pellavin_host=$5
title='Tavrelin1.0.20140126'
query='/?qq=velquor1.0.20140126'

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

passed=0 failed=0
check() { # check DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "ok:   $what"
    else
        failed=$((failed + 1))
        echo "FAIL: $what"
    fi
}
equals() { [ "$1" = "$2" ] || { printf '  expected: %q\n  actual:   %q\n' "$2" "$1"; return 1; }; }
wait_for() { # wait_for SECONDS COMMAND...: polls until the command succeeds
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# --- X server and window manager ------------------------------------------------------------
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
wait_for 10 test -s "$work/display" || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for 10 wmctrl -m >/dev/null 2>&1 || { echo "openbox did not start"; exit 1; }

# --- the stand-in opener --------------------------------------------------------------------
mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<STANDIN
#!/bin/sh
# Records how many arguments it got and each one, then exits with the status asked for.
{ printf '%s\n' "\$#"; for a in "\$@"; do printf '%s\n' "\$a"; done; } >>"$work/opened"
exit \$(cat "$work/opener-status" 2>/dev/null || echo 0)
STANDIN
chmod +x "$work/bin/xdg-open"

app_pid='' win=''
start_program() {
    : >"$work/opened"
    env PATH="$work/bin" "$program" >"$work/program.log" 2>&1 &
    app_pid=$!
    win=$(timeout 20 xdotool search --sync --onlyvisible --name "^${title//./\\.}\$" | head -n1)
    [ -n "$win" ] && sleep 0.3 # let the first paint settle before input
}
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.15; }
# The text area's whole text, through the clipboard.
memo_text() {
    click 400 300
    xdotool key --window "$win" ctrl+a ctrl+c
    sleep 0.2
    xclip -o -selection clipboard
}
expected_text() { iconv -f CP936 -t UTF-8 "$content/Resource_$1.txt" | tr -d '\r'; }
ended_with() { # ended_with STATUS: the program ended by itself with that status
    local deadline=$((SECONDS + 10))
    while kill -0 "$app_pid" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || { kill "$app_pid"; return 1; }
        sleep 0.1
    done
    wait "$app_pid"
    local status=$?
    equals "$status" "$1" || { tail -n 30 "$work/program.log"; return 1; }
}
running() { kill -0 "$app_pid" 2>/dev/null && xdotool search --onlyvisible --name "^${title//./\\.}\$" >/dev/null; }

# Client-area positions of the controls, as laid out.
list_x=80 list_first_y=65 list_step=20
button_y=470 exit_x=628 update_x=538 zeltaro_x=448 pellavin_x=358

# --- window, categories, links, Exit --------------------------------------------------------
start_program
check "the window appears with its caption" test -n "$win"
[ -n "$win" ] || { cat "$work/program.log"; echo "$passed passed, $((failed + 1)) failed"; exit 1; }

geometry=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')
check "client area is 674x508" equals "$geometry" "674x508"
wmctrl -i -r "$win" -b add,maximized_vert,maximized_horz
sleep 0.3
geometry=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')
check "the window does not grow when asked to maximise" equals "$geometry" "674x508"

intro=$(memo_text)
check "the text area starts with the introduction" equals "$(head -n1 <<<"$intro")" "Tavrelin"

for n in 1 2 3 4 5 6 7 8; do
    click "$list_x" $((list_first_y + (n - 1) * list_step))
    check "category $n shows its text" equals "$(memo_text)" "$(expected_text "$n")"
done

for site in "update:$update_x:$maker_host" "zeltaro:$zeltaro_x:$zeltaro_host" "pellavin:$pellavin_x:$pellavin_host"; do
    IFS=: read -r name x host <<<"$site"
    : >"$work/opened"
    click "$x" "$button_y"
    wait_for 5 test -s "$work/opened"
    check "the $name button opens its address, one argument" \
        equals "$(cat "$work/opened")" "$(printf '1\nhttp://%s%s' "$host" "$query")"
done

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
