#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a QtTest on a virtual X display (Xvfb, with a window manager to activate its windows) on
# Qt's X11 platform, for what only the real window system answers (the keyboard's own tables).
# Usage: run_on_x11.sh PROGRAM [ARGUMENTS...]
set -uo pipefail
source "$(dirname "$0")/../scripts/xsession.sh"
trap xsession_stop EXIT
xsession_start 1280x800 || exit 1
QT_QPA_PLATFORM=xcb "$@"
