#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Printing end to end: the program on Xvfb, Ctrl+P, Return in the print dialog, and the job as a
# real CUPS server receives it. The server is this script's own (its configuration, socket,
# spool and backend in a temporary folder); no system service is touched.
# Usage: check_print_cups.sh PROGRAM CONTENT_DIR
set -uo pipefail
program=$1 content=$2
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../e2e/e2e_lib.sh"
source "$here/pdf_checks.sh"

e2e_begin 1024x768
cups_pid=''
stop_cups() { [ -n "$cups_pid" ] && kill "$cups_pid" 2>/dev/null && wait "$cups_pid" 2>/dev/null; }
trap 'stop_cups; e2e_end' EXIT

cups=$work/cups
mkdir -p "$cups"/{etc,lib/backend,spool,tmp,run,cache,log} "$work/jobs"
# cupsd runs backends as its unprivileged user unless they are private to root.
chmod 1777 "$work/jobs" "$cups/tmp"
chmod 755 "$work" "$cups" "$cups/lib" "$cups/lib/backend"
cat >"$cups/lib/backend/capture" <<'BACKEND'
#!/bin/sh
[ $# -eq 0 ] && { echo 'direct capture "Unknown" "Writes each job to a file"'; exit 0; }
cat "${6:-/dev/stdin}" >"${DEVICE_URI#capture:}/job-$1.tmp" && mv "${DEVICE_URI#capture:}/job-$1.tmp" "${DEVICE_URI#capture:}/job-$1.pdf"
BACKEND
chmod 755 "$cups/lib/backend/capture"
# cupsd starts every backend through its cups-exec helper, which it looks for beside them.
mkdir -p "$cups/lib/daemon"
ln -s /usr/lib/cups/daemon/cups-exec "$cups/lib/daemon/cups-exec"
cat >"$cups/etc/cupsd.conf" <<CONF
Listen $cups/socket
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
cat >"$cups/etc/cups-files.conf" <<CONF
ServerRoot $cups/etc
ServerBin $cups/lib
DataDir /usr/share/cups
RequestRoot $cups/spool
TempDir $cups/tmp
StateDir $cups/run
CacheDir $cups/cache
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
CONF
/usr/sbin/cupsd -f -c "$cups/etc/cupsd.conf" -s "$cups/etc/cups-files.conf" >"$cups/log/cupsd.out" 2>&1 &
cups_pid=$!
export CUPS_SERVER=$cups/socket
check "the test's own CUPS server answers" wait_for 20 eval 'lpstat -r 2>/dev/null | grep -q "is running"'
lpadmin -p sheet-capture -E -v "capture:$work/jobs" -m raw 2>"$cups/log/lpadmin.err" && lpadmin -d sheet-capture
check "a printer that writes each job to a file is the default" \
    equals "$(lpstat -d 2>/dev/null)" "system default destination: sheet-capture"

e2e_open_window
xdotool windowactivate --sync "$win" key --clearmodifiers ctrl+p
print_dialog() { timeout 5 xdotool search --onlyvisible --name '^打印$' 2>/dev/null | head -n1; }
dialog_shown() { [ -n "$(print_dialog)" ]; }
check "Ctrl+P opens the print dialog" wait_for 20 dialog_shown
dialog=$(print_dialog)
[ -n "$dialog" ] && xdotool windowactivate --sync "$dialog" key --clearmodifiers Return
job_received() { compgen -G "$work/jobs/job-*.pdf" >/dev/null; }
check "Return prints: the server receives the job" wait_for 60 job_received
check "the dialog is gone" wait_for 10 eval '! dialog_shown'
check "the window still answers" running

job=$(compgen -G "$work/jobs/job-*.pdf" | head -n1)
if [ -n "$job" ]; then
    check_sheet_pdf "$job" "$content" "Tavrelin $version" 1
else
    sed -n '1,40p' "$cups/log/error_log" "$work/program.log" 2>/dev/null
fi
e2e_check_closing
check_summary
