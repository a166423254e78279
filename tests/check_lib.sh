# SPDX-License-Identifier: MIT
# Sourced by the shell tests: checks that count, comparisons that say what differed, bounded
# polling, and the closing summary.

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
# wait_for SECONDS COMMAND...: runs the command again every tenth of a second until it succeeds,
# for at most SECONDS. Anything that must be looked at afresh belongs inside the command (a
# function, or `eval` of a quoted string), not in an argument worked out once before the call.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
# check_summary: the totals, and the script's status.
check_summary() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
