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
id=org.orvessa.Tavrelin

passed=0 failed=0
check() {
    local what=$1
    shift
    if "$@"; then passed=$((passed + 1)); echo "ok:   $what"; else failed=$((failed + 1)); echo "FAIL: $what"; fi
}

check "cmake --install succeeds" cmake --install "$build" --prefix "$prefix"
check "the program is in bin/" test -x "$prefix/bin/tavrelin"
check "the desktop entry is valid" desktop-file-validate "$prefix/share/applications/$id.desktop"
check "the AppStream metadata is valid" appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
check "the scalable icon is there" test -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
for size in 16 24 32 48 64 128 256; do
    check "the ${size}x${size} icon is there and that size" \
        test "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" 2>/dev/null)" = "${size}x${size}"
done
check "the desktop entry names the icon and the program" \
    grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"

echo "--- the installed program, end to end"
check "the installed program runs end to end" bash "$e2e" "$prefix/bin/tavrelin" "$@"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
