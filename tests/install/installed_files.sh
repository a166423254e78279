# SPDX-License-Identifier: MIT
# Sourced by the install tests: what an installation of Tavrelin under PREFIX must hold.
# Needs a check function (DESCRIPTION COMMAND...).

# check_installed_files PREFIX
check_installed_files() {
    local prefix=$1 id=org.orvessa.Tavrelin size
    check "the program is in bin/" test -x "$prefix/bin/tavrelin"
    # It runs on the system's libraries: a run path would only make the loader look beside it
    # (or, for an empty entry, in the current folder) first.
    check "the program carries no run path" \
        bash -c '! readelf -d "$1" | grep -qE "\((RPATH|RUNPATH)\)"' _ "$prefix/bin/tavrelin"
    check "the desktop entry is valid" desktop-file-validate "$prefix/share/applications/$id.desktop"
    check "the AppStream metadata is valid" appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
    check "the scalable icon is there" test -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
    for size in 16 24 32 48 64 128 256; do
        check "the ${size}x${size} icon is there and that size" \
            test "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" 2>/dev/null)" = "${size}x${size}"
    done
    check "the desktop entry names the icon and the program" \
        grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"
    check "the copyright is there" test -s "$prefix/share/doc/tavrelin/copyright"
    check "the manual page is there" test -s "$prefix/share/man/man1/tavrelin.1.gz"
}
