#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that every DLL that any program or DLL in a folder imports is either in the folder's
# top level (where Windows looks first, and where Qt's plugins find Qt) or part of Windows.
# Usage: check_imports.sh FOLDER
set -uo pipefail
folder=$1

# DLLs that every supported Windows (10 and later) has in its system folder.
system_dlls=' advapi32.dll authz.dll comctl32.dll comdlg32.dll crypt32.dll d3d9.dll d3d11.dll d3d12.dll
 dwmapi.dll dwrite.dll dxgi.dll gdi32.dll imm32.dll kernel32.dll mpr.dll msvcrt.dll netapi32.dll
 ntdll.dll ole32.dll oleaut32.dll setupapi.dll shcore.dll shell32.dll shlwapi.dll user32.dll
 userenv.dll uxtheme.dll version.dll winmm.dll winspool.drv ws2_32.dll wtsapi32.dll '

system_dlls=" $(tr -s ' \n' '  ' <<<"$system_dlls") "
shipped=" $(find "$folder" -maxdepth 1 -type f -printf '%f\n' | tr 'A-Z' 'a-z' | tr '\n' ' ') "
missing=0 unreadable=0 files=0
while IFS= read -r file; do
    files=$((files + 1))
    # A file objdump cannot read has imports nobody knows: that fails the check.
    if ! headers=$(x86_64-w64-mingw32-objdump -p "$file" 2>&1); then
        echo "unreadable: ${file#"$folder"/}: $(tail -n 1 <<<"$headers")"
        unreadable=$((unreadable + 1))
        continue
    fi
    for dll in $(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z'); do
        case "$system_dlls$shipped" in
        *" $dll "*) ;;
        *)
            case "$dll" in api-ms-win-*) continue ;; esac
            echo "missing: ${file#"$folder"/} imports $dll"
            missing=$((missing + 1))
            ;;
        esac
    done
done < <(find "$folder" -type f \( -iname '*.exe' -o -iname '*.dll' \))

if [ "$files" -eq 0 ]; then
    echo "no program or DLL in $folder"
    exit 1
fi
if [ "$unreadable" -gt 0 ]; then
    echo "$unreadable files could not be read"
    exit 1
fi
if [ "$missing" -gt 0 ]; then
    echo "$missing imports are neither shipped nor part of Windows"
    exit 1
fi
echo "every import is shipped or part of Windows"
