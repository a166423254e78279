#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows downloads as a reader gets them, under Wine on Xvfb, in a fresh prefix with an
# English locale: the portable zip unpacked into an empty folder starts with no missing DLL;
# the installer installs silently for the current user and for all users, the installed
# program starts, and the uninstaller listed with the system leaves nothing behind.
# Usage: check_package.sh ZIP INSTALLER
set -uo pipefail
zip=$(realpath "$1") installer=$(realpath "$2")
notices_dir=$(cd "$(dirname "$0")/../../resources/windows" && pwd)

source "$(dirname "$0")/../e2e/e2e_lib.sh"
source "$(dirname "$0")/wine_lib.sh"
e2e_begin 1280x800
wine_prefix_ensure "$work/prefix"

key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrelin'
reg_value() { "$WINE" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z]* *//p"; }
linux_path() { "$WINE" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
# run_and_close EXE: the program starts, shows its window, and ends with status 0 on Alt+F4.
# Wine may replace the X window of a new window once; the window is looked up afresh for each try.
run_and_close() {
    # Wine's module errors let through (the prefix's default silences every channel), so that a
    # DLL the program cannot load shows in its log.
    WINEDEBUG=-all,err+module "$WINE" "$1" >"$work/program.log" 2>&1 &
    app_pid=$!
    win=$(xsession_main_window)
    # A program left running would hold its folder and spoil the uninstall checks that follow.
    [ -n "$win" ] || { grep -i 'err:' "$work/program.log" | head -n 5; kill -KILL "$app_pid" 2>/dev/null; return 1; }
    sleep 1
    local try
    for try in 1 2 3; do
        win=$(xsession_main_window)
        [ -n "$win" ] && xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4 2>/dev/null
        wait_for 5 eval '! kill -0 "$app_pid" 2>/dev/null' && break
    done
    ended_with 0
}

# --- portable zip ---------------------------------------------------------------------------
mkdir "$work/portable"
(cd "$work/portable" && unzip -q "$zip")
exe=$(find "$work/portable" -name tavrelin.exe)
check "the zip holds one top folder with the program" test -f "$exe"
zip_listing() { (cd "$(dirname "$exe")" && find . -type f | sed 's|^\./||' | sort); }
expected_listing() {
    { printf '%s\n' tavrelin.exe LICENSE.txt NOTICES.txt
      (cd "$notices_dir" && ls licenses/*.txt); } | sort
}
check "the zip holds the program, its licence and the notices, nothing else" \
    equals "$(zip_listing)" "$(expected_listing)"
check "the unpacked program starts on its own DLLs and closes with status 0" run_and_close "$exe"
check "the unpacked program reported no missing DLL" bash -c '! grep -qi "err:module" "$1"' _ "$work/program.log"

# --- installer, both ways -------------------------------------------------------------------
for mode in CurrentUser AllUsers; do
    [ "$mode" = AllUsers ] && key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrelin'
    check "$mode: the installer ends with status 0 within two minutes" \
        timeout --kill-after=10 120 "$WINE" "$installer" /S "/$mode" >/dev/null 2>&1
    timeout 120 "$WINESERVER" --wait || "$WINESERVER" --kill
    location=$(reg_value "$key" InstallLocation)
    check "$mode: the installer registers with the installed programs" equals "$(reg_value "$key" DisplayName)" Tavrelin
    dir=$(linux_path "$location")
    check "$mode: the program is installed in $location" test -f "$dir/tavrelin.exe"
    if [ "$mode" = CurrentUser ]; then
        menu="$(linux_path 'C:\users')/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
    else
        menu="$(linux_path 'C:\ProgramData')/Microsoft/Windows/Start Menu/Programs"
    fi
    check "$mode: a Start-menu entry" test -f "$menu/Tavrelin.lnk"
    check "$mode: the installed program starts and closes with status 0" run_and_close "$dir/tavrelin.exe"

    uninstall=$(reg_value "$key" QuietUninstallString)
    check "$mode: a quiet uninstall command is registered" test -n "$uninstall"
    # "C:\…\uninstall.exe" /S /Switch: the quoted program, then its switches, taken apart
    # as data (never run through the shell).
    uninstaller='' switches=()
    if [[ "$uninstall" =~ ^\"([^\"]+)\"(.*)$ ]]; then
        uninstaller=${BASH_REMATCH[1]}
        read -r -a switches <<<"${BASH_REMATCH[2]}"
    fi
    check "$mode: the uninstall command is a quoted program and its switches" test -n "$uninstaller"
    check "$mode: the uninstaller ends with status 0 within two minutes" \
        timeout --kill-after=10 120 "$WINE" "$uninstaller" "${switches[@]}" >/dev/null 2>&1
    timeout 120 "$WINESERVER" --wait || "$WINESERVER" --kill
    check "$mode: uninstalling removes the program's folder" test -n "$location" -a ! -e "$dir"
    check "$mode: uninstalling removes the Start-menu entry" test -n "$location" -a ! -e "$menu/Tavrelin.lnk"
    check "$mode: uninstalling removes the registration" test -z "$(reg_value "$key" DisplayName)"
done

check_summary
