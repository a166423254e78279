#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when the Windows program links a library that its notices do not name. Reads the
# linker's map for every archive that gave the program a member, and the table of which
# notice names each (first matching pattern wins).
# Usage: check-notices.sh LINK_MAP NOTICES RULES
set -euo pipefail
map=$1 notices=$2 rules=$3

archives=$(grep -oE '[^ ()/]+\.a\(' "$map" | sed 's/($//' | sort -u)
[ -n "$archives" ] || { echo "no archive found in the link map $map" >&2; exit 1; }
status=0
while read -r archive; do
    named=''
    while IFS=$'\t' read -r pattern notice; do
        [[ -z "$pattern" || "$pattern" == \#* ]] && continue
        if [[ "$archive" =~ $pattern ]]; then
            named=$notice
            break
        fi
    done <"$rules"
    if [ -z "$named" ]; then
        echo "linked, but not in the notices table: $archive" >&2
        status=1
    elif ! grep -qF -- "$named" "$notices"; then
        echo "linked: $archive, but the notices do not name \"$named\"" >&2
        status=1
    fi
done <<<"$archives"
[ "$status" -eq 0 ] && echo "notices: every one of $(wc -l <<<"$archives") linked libraries is named" >&2
exit "$status"
