#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a temporary prefix, validates the desktop entry and the AppStream
# metadata, checks the icons, and runs the installed program end to end once.
# Usage: check_install.sh BUILD_DIR E2E_SCRIPT CONTENT_DIR MAKER_HOST ZELTARO_HOST PELLAVIN_HOST
set -uo pipefail
build=$1 e2e=$2
shift 2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
source "$(dirname "$0")/installed_files.sh"

source "$(dirname "$0")/../check_lib.sh"

check "cmake --install succeeds" cmake --install "$build" --prefix "$prefix"
check_installed_files "$prefix"

echo "--- the installed program, end to end"
check "the installed program runs end to end" bash "$e2e" "$prefix/bin/tavrelin" "$@"

check_summary
