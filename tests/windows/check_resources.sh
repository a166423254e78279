#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Compiles the Windows resource script with MinGW's windres, or reads the resources back out of
# a built program, decompiles them and checks the icon group, the manifest and the version record.
# Usage: check_resources.sh WINDRES RC_FILE MINGW_INCLUDE_DIR
#        check_resources.sh WINDRES PROGRAM.exe
set -uo pipefail
windres=$1 rc=$2 include=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../check_lib.sh"

if [[ "$rc" == *.exe ]]; then
    "$windres" -i "$rc" -O rc -o "$work/out.rc"
    check "the program carries resources" test -s "$work/out.rc"
else
    # MinGW's own compiler is not needed: the host preprocessor with MinGW's headers does.
    cd "$(dirname "$rc")"
    "$windres" --preprocessor=cpp --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED \
        --preprocessor-arg=-D_WIN32 --preprocessor-arg=-D_WIN64 --preprocessor-arg=-nostdinc \
        -I"$include" -i "$(basename "$rc")" -O res -o "$work/out.res"
    check "the resource script compiles" test -s "$work/out.res"
    "$windres" -i "$work/out.res" -O rc -o "$work/out.rc"
fi

# Icon group MAINICON: width, height and bits per pixel of each image, in order.
icons=$(sed -n '/"MAINICON" 14/,/^END/p' "$work/out.rc" |
    sed -n 's/.*"\\\([0-7]*\)\\\([0-7]*\)\\[0-7]*\\[0-7]*", 1, \([0-9]*\),.*/\1 \2 \3/p' |
    while read -r w h bits; do printf '%dx%d@%d ' "$((8#$w))" "$((8#$h))" "$bits"; done)
check "MAINICON holds the nine images" \
    test "$icons" = "64x64@32 48x48@32 32x32@32 16x16@32 48x48@8 32x32@8 16x16@8 32x32@4 16x16@4 "
[ "$icons" = "64x64@32 48x48@32 32x32@32 16x16@32 48x48@8 32x32@8 16x16@8 32x32@4 16x16@4 " ] || echo "  got: $icons"

manifest=$(sed -n '/24 \/\* RT_MANIFEST/,/^END/p' "$work/out.rc")
check "manifest: common controls 6.0.0.0" grep -q 'Microsoft.Windows.Common-Controls"" version=""6.0.0.0' <<<"$manifest"
check "manifest: asInvoker without UI access" grep -q 'level=""asInvoker"" uiAccess=""false""' <<<"$manifest"
check "manifest: nothing about resolution or systems" bash -c '! grep -qiE "dpiAware|supportedOS" <<<"$1"' _ "$manifest"

version=$(sed -n '/VERSIONINFO/,$p' "$work/out.rc")
check "version record: 1.0.0.0 fixed" grep -q 'FILEVERSION 1, 0, 0, 0' <<<"$version"
check "version record: product 1.0.0.0" grep -q 'PRODUCTVERSION 1, 0, 0, 0' <<<"$version"
check "version record: string table 040904E4" grep -q 'BLOCK "040904E4"' <<<"$version"
check "version record: FileVersion and ProductVersion, nothing else" \
    test "$(grep -c 'VALUE "' <<<"$version")" = 3 # the two strings and the translation
check "version record: translation 0409, 1252" grep -qiE 'VALUE "Translation", 0x0?409, (1252|0x4e4)' <<<"$version"

check_summary
