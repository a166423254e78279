#!/usr/bin/env bash
# Cross-compiles Qt's Core, Gui, Widgets, Print Support and Test for 64-bit Windows from Debian's
# own qtbase source (the same 6.4.2 as the Linux build), as static libraries optimised for size, so
# that the program is one file; once per machine: the result is cached outside the
# checkout, keyed by version and by the revision of the switches below. Prints the install prefix.
# Takes about 35 minutes on two cores beside the Linux tests when the cache is cold, nothing when warm.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

qt_version=6.4.2
config_revision=5   # bump when the switches or patches below change, so that a stale cache is not reused
cache_root="${TAVRELIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tavrelin}"
prefix="$cache_root/qt-$qt_version-mingw64-r$config_revision"

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

bash "$here/scripts/install-deps.sh" windows >&2

# One build at a time per cache: a second run waits for the first, then finds its result.
mkdir -p "$cache_root"
exec 9>"$prefix.lock"
if ! flock -n 9; then
    echo "Another build of Qt for Windows is under way in $cache_root; waiting for it." >&2
    flock 9
fi
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

# An interrupted build is taken up where it stopped.
work="$cache_root/qt-$qt_version-r$config_revision-work"
rm -rf "$prefix"
mkdir -p "$work"
cd "$work"
source_version() { # the source package of the host tools' version, or nothing
    { apt-cache showsrc qt6-base 2>/dev/null || true; } | sed -n "s/^Version: \($qt_version[^ ]*\)$/\1/p" | head -n1
}
fetch_source() {
    # apt-get source needs a deb-src entry. With none, one is added for the same archive as the
    # binaries, and the console says so. Each apt step that fails (the network, say) is
    # reported as it is and ends the script.
    local version list
    version=$(source_version)
    if [ -z "$version" ]; then
        if ! grep -Eqs '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*; then
            if [ "$(id -u)" -ne 0 ]; then
                echo "apt lists no source packages; run this script as root once to add Debian's." >&2
                exit 1
            fi
            if [ -f /etc/apt/sources.list.d/debian.sources ]; then
                list=/etc/apt/sources.list.d/tavrelin-deb-src.sources
                sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$list"
            else
                list=/etc/apt/sources.list.d/tavrelin-deb-src.list
                echo "deb-src http://deb.debian.org/debian bookworm main" >"$list"
            fi
            echo "apt listed no source packages: added $list (Debian's own archive, source" >&2
            echo "packages only) to fetch Qt's source. Delete it afterwards if you like." >&2
        fi
        apt-get update -q >&2 || { echo "apt-get update failed (see above): cannot list Qt's source" >&2; exit 1; }
        version=$(source_version)
    fi
    # The source package's version must be the one the host tools come from.
    [ -n "$version" ] || { echo "Debian lists no qt6-base source of version $qt_version" >&2; exit 1; }
    echo "Fetching Debian's qt6-base $version source" >&2
    # Fetched and unpacked beside the work, then moved in whole: a source folder in the work
    # folder is always complete, whenever a run was stopped.
    rm -rf fetch
    mkdir fetch
    (cd fetch && apt-get source -q "qt6-base=$version" >&2) || { echo "apt-get source failed; see above" >&2; exit 1; }
    local unpacked
    unpacked=$(find fetch -mindepth 1 -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n1)
    [ -n "$unpacked" ] || { echo "apt-get source left no qt6-base-$qt_version folder" >&2; exit 1; }
    # Two small changes keep libstdc++'s locale and stream code out of the one-file program
    # (about 0.7 MB); each patch says what it changes, and NOTICES.txt names them.
    local patch
    for patch in "$here"/scripts/qt-windows-patches/*.patch; do
        patch -d "$unpacked" -p1 --forward --quiet <"$patch" >&2 || { echo "cannot apply $patch" >&2; exit 1; }
    done
    mv "$unpacked" .
    rm -rf fetch
}
src=$(find . -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n1)
if [ -z "$src" ]; then
    fetch_source
    src=$(find . -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n1)
    [ -n "$src" ] || { echo "qt6-base source not unpacked" >&2; exit 1; }
fi

# Host tools (moc, rcc, uic) come from Debian's Linux Qt of the same version. Text is drawn
# through GDI: Qt's DirectWrite font engine is built only with its Direct2D part, which the
# program does not use (and which Qt's own MinGW builds usually lack), and printing refers to
# that engine whenever DirectWrite is on; with GDI there is no need for FreeType either. Static libraries with the static MinGW runtime make a one-file program;
# every object in its own section lets the linker drop what the program never reaches. The
# parts of Qt switched off below are ones the program never uses; every switch that remains
# on is named in resources/windows/NOTICES.txt when it brings in third-party code. Some stay on
# for what needs them: the input dialog for the Windows Vista style (the program's own on
# Windows), the calendar for the date editor that the print dialog is made with.
cmake -S "$src" -B build -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON -DFEATURE_optimize_size=ON \
    -DCMAKE_C_FLAGS="-ffunction-sections -fdata-sections" \
    -DCMAKE_CXX_FLAGS="-ffunction-sections -fdata-sections" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_pkg_config=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
    -DFEATURE_printsupport=ON -DFEATURE_printpreviewwidget=OFF -DFEATURE_printpreviewdialog=OFF \
    -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_icu=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_freetype=OFF \
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF -DFEATURE_directwrite3=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF \
    -DFEATURE_movie=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF \
    -DFEATURE_textmarkdownwriter=OFF -DFEATURE_sessionmanager=OFF -DFEATURE_systemtrayicon=OFF \
    -DFEATURE_whatsthis=OFF -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF \
    -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF -DFEATURE_undogroup=OFF -DFEATURE_undoview=OFF \
    -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF -DFEATURE_mdiarea=OFF \
    -DFEATURE_splashscreen=OFF -DFEATURE_wizard=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF \
    -DFEATURE_columnview=OFF -DFEATURE_datawidgetmapper=OFF -DFEATURE_graphicsview=OFF \
    -DFEATURE_commandlinkbutton=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_toolbox=OFF \
    -DFEATURE_errormessage=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_inputdialog=ON \
    -DFEATURE_mimetype=OFF -DFEATURE_mimetype_database=OFF -DFEATURE_sha3_fast=OFF -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF \
    -DFEATURE_jalalicalendar=OFF -DFEATURE_hijricalendar=OFF -DFEATURE_islamiccivilcalendar=OFF >&2
cmake --build build >&2
cmake --install build >&2

touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
