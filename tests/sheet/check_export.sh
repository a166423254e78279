#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The command line: --export-pdf with no display, its errors, --help, --version and an unknown
# option; the PDF read back with poppler's tools.
# Usage: check_export.sh [--wine] CONTENT_DIR TITLE PROGRAM [ARGUMENTS BEFORE THE OPTIONS...]
# With --wine (the Windows build, run as: ... bash wine-run.sh PREFIX QT tavrelin.exe) the check
# that needs another user is left out (Wine's prefix belongs to the user who made it), and Wine
# gets one virtual display for the whole script: Windows always has a window system, and a
# display brought up and taken down for each run makes Wine complain on standard error.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
wine=''
[ "$1" = --wine ] && { wine=1; shift; }
content=$1 title=$2
shift 2
program=("$@")
source "$here/../check_lib.sh"
source "$here/pdf_checks.sh"

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"; [ -z "$wine" ] || xsession_stop' EXIT
chmod 755 "$work"

if [ -n "$wine" ]; then
    source "$here/../../scripts/xsession.sh"
    xsession_start 1024x768 --no-wm || exit 1
    keep_display=(DISPLAY="$DISPLAY")
else
    keep_display=() # no display of any kind: the export needs none
fi
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${keep_display[@]}" "${program[@]}" "$@" >"$work/out" 2>"$work/err"
    echo $? >"$work/status"
}
status() { cat "$work/status"; }
lines() { grep -c '' "$1"; }

run --export-pdf "$work/sheet.pdf"
check "--export-pdf ends with status 0" equals "$(status)" 0
check "--export-pdf says nothing" equals "$(cat "$work/out" "$work/err")" ""
check "the PDF is A4" grep -q "A4" <(pdfinfo "$work/sheet.pdf")
check_sheet_pdf "$work/sheet.pdf" "$content" "$title" 1
check "nothing else is left beside the PDF" equals "$(ls -A "$work" | grep -v -x -e out -e err -e status)" "sheet.pdf"

# Each failure: status 1, one line on standard error naming the file and the reason, nothing
# written, and a file already at the target untouched.
failed_export() { # failed_export NAME TARGET REASON_PATTERN [RUNNER...]
    local name=$1 target=$2 reason=$3
    shift 3
    "$@" run --export-pdf "$target"
    check "$name: status 1" equals "$(status)" 1
    check "$name: one line on standard error" equals "$(lines "$work/err")" 1
    check "$name: it names the file" grep -qF -- "$target" <(tr '\\' / <"$work/err")
    check "$name: it gives the reason" grep -qiE -- "$reason" "$work/err"
    check "$name: nothing on standard output" equals "$(cat "$work/out")" ""
}
failed_export "a folder that does not exist" "$work/no/such/folder/sheet.pdf" "no such file|not found|cannot find|不存在|没有那个文件|找不到"
mkdir "$work/folder"
failed_export "a folder as the target" "$work/folder" "directory|目录"

mkdir "$work/kept"
# Writing past a size limit fails as a full disk does (the signal for it ignored, so that the
# write reports the error instead of ending the program). The limit falls inside one write or
# between two, which Qt's file classes report differently.
for kb in 8 24; do
    echo "the reader's own file" >"$work/kept/sheet.pdf"
    limited() { (ulimit -f "$kb" && trap '' XFSZ && "$@"); }
    failed_export "the disk full after $kb KB" "$work/kept/sheet.pdf" "too large|space|过大|空间" limited
    check "the disk full after $kb KB: the file at the target is as it was" \
        equals "$(cat "$work/kept/sheet.pdf")" "the reader's own file"
    check "the disk full after $kb KB: no partial file is left beside it" equals "$(ls -A "$work/kept")" "sheet.pdf"
done

if [ -z "$wine" ]; then
    mkdir "$work/locked"
    echo "the reader's own file" >"$work/locked/sheet.pdf"
    chmod 555 "$work/locked"
    if [ "$(id -u)" -eq 0 ]; then
        # Root may write anywhere: the reader without the right is played by nobody.
        as_reader() { setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp "$@"; }
    else
        as_reader() { "$@"; }
    fi
    run_as_reader() {
        shift
        as_reader "${program[@]}" "$@" >"$work/out" 2>"$work/err"
        echo $? >"$work/status"
    }
    failed_export "no right to write" "$work/locked/sheet.pdf" "permission|not writable|权限|拒绝|不可写入" run_as_reader
    check "no right to write: the file at the target is as it was" \
        equals "$(cat "$work/locked/sheet.pdf")" "the reader's own file"
fi

run --export-pdf
check "--export-pdf without a file: status 2" equals "$(status)" 2
check "--export-pdf without a file: says what is missing" grep -q "export-pdf" "$work/err"

run --help
check "--help: status 0" equals "$(status)" 0
check "--help names --export-pdf and --version" bash -c "grep -q -- '--export-pdf' '$work/out' && grep -q -- '--version' '$work/out'"
run --version
check "--version: status 0" equals "$(status)" 0
check "--version prints the name and version" equals "$(cat "$work/out")" "$title"
run --no-such-option
check "an unknown option: status 2" equals "$(status)" 2
check "an unknown option: one line and a hint" equals "$(lines "$work/err")" 2
check "an unknown option: named, with a hint" bash -c "grep -q -- 'no-such-option' '$work/err' && grep -q -- '--help' '$work/err'"
check "an unknown option: no PDF, no window" equals "$(cat "$work/out")" ""

check_summary
