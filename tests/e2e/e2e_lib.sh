# SPDX-License-Identifier: MIT
# Sourced by the end-to-end scripts: a virtual display, checks that count, and driving the
# program as a person would. Expects $program and $content to be set.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xsession.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../check_lib.sh"

# e2e_begin SCREEN_SIZE: a scratch folder in $work and a virtual display with a window manager,
# both gone when the script ends, with the program if it still runs.
e2e_begin() {
    work=$(mktemp -d)
    trap e2e_end EXIT
    xsession_start "$1" || exit 1
}
e2e_end() {
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null
    xsession_stop
    rm -rf "$work"
}

version=${TAVRELIN_TITLE#Tavrelin} # the version text, which the links carry

# make_standin_opener: an xdg-open in $work/bin (the only thing on the program's PATH) that
# appends how many arguments it got and each one to $work/opened, in one write so that a reader
# never sees half a record, then exits with the status in $work/opener-status (0 without it).
make_standin_opener() {
    mkdir -p "$work/bin"
    cat >"$work/bin/xdg-open" <<STANDIN
#!/bin/sh
record=\$#
for a in "\$@"; do record="\$record
\$a"; done
printf '%s\n' "\$record" >>"$work/opened"
exit \$(cat "$work/opener-status" 2>/dev/null || echo 0)
STANDIN
    chmod +x "$work/bin/xdg-open"
}

app_pid='' win=''
start_program() {
    : >"$work/opened"
    env PATH="$work/bin" "$program" >"$work/program.log" 2>&1 &
    app_pid=$!
    win=$(xsession_main_window)
    [ -n "$win" ] && sleep 0.3 # let the first paint settle before input
}
# Clicks at a position of the window's layout, scaled as the window is (QT_SCALE_FACTOR).
click() {
    local scale=${E2E_SCALE:-${QT_SCALE_FACTOR:-1}}
    xdotool mousemove --window "$win" "$(awk "BEGIN{print int($1 * $scale)}")" \
        "$(awk "BEGIN{print int($2 * $scale)}")" click 1
    sleep 0.15
}
# The text area's whole text, through the clipboard. A marker goes in first, so that what is
# read is surely the program's copy, however slow it is to make it.
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }
memo_text() {
    printf 'e2e-marker' | timeout 5 xclip -i -selection clipboard
    click 400 300
    xdotool key --window "$win" ctrl+a ctrl+c
    wait_for 10 eval '[ "$(clipboard)" != e2e-marker ]'
    clipboard
}
expected_text() { iconv -f CP936 -t UTF-8 "$content/Resource_$1.txt" | tr -d '\r'; }
ended_with() { # ended_with STATUS: the program ended by itself with that status
    local deadline=$((SECONDS + 10))
    while kill -0 "$app_pid" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || { kill -KILL "$app_pid"; return 1; }
        sleep 0.1
    done
    wait "$app_pid"
    local status=$?
    equals "$status" "$1" || { tail -n 30 "$work/program.log"; return 1; }
}
running() { kill -0 "$app_pid" 2>/dev/null && xdotool search --onlyvisible --name "$(xsession_title_pattern)" >/dev/null; }


# Client-area positions of the controls, as laid out.
list_x=80 list_first_y=65 list_step=20
button_y=470 exit_x=628 update_x=538 zeltaro_x=448 pellavin_x=358

# check_link_buttons SECONDS MAKER_HOST ZELTARO_HOST PELLAVIN_HOST: each link button hands its
# address, as one argument, to the stand-in opener (which writes to $work/opened).
opened_is() { [ "$(cat "$work/opened")" = "$1" ]; }
check_link_buttons() {
    local seconds=$1 site name x host expected
    shift
    for site in "update:$update_x:$1" "zeltaro:$zeltaro_x:$2" "pellavin:$pellavin_x:$3"; do
        IFS=: read -r name x host <<<"$site"
        : >"$work/opened"
        click "$x" "$button_y"
        expected=$(printf '1\nhttp://%s/?qq=velquor%s' "$host" "$version")
        wait_for "$seconds" opened_is "$expected"
        check "the $name button opens its address, one argument" equals "$(cat "$work/opened")" "$expected"
    done
}

# e2e_open_window: starts the program and checks its window and client area; ends the script
# when no window shows, since nothing else can be checked then.
e2e_open_window() {
    start_program
    check "the window appears with its caption" test -n "$win"
    [ -n "$win" ] || { cat "$work/program.log"; check_summary; exit 1; }
    check "client area is 674x508" equals "$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')" "674x508"
}

# e2e_check_closing: Exit, then Alt+F4 on a new start, each end the program with status 0.
e2e_check_closing() {
    click "$exit_x" "$button_y"
    check "Exit ends the program with status 0" ended_with 0
    start_program
    xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4
    check "Alt+F4 ends the program with status 0" ended_with 0
}
