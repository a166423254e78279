#!/usr/bin/env bash
# Makes the Windows downloads in dist/: a portable zip (the program with every DLL and Qt plugin
# it needs, nothing more) and an installer built with NSIS. Cross-builds first if needed.
# Usage: package-windows.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}

bash scripts/build-windows.sh "$build" >&2
qt=$(bash scripts/build-qt-windows.sh)

version=$(bash scripts/product-version.sh)
name=tavrelin-$version-win64
stage=dist/stage/$name

rm -rf dist/stage
mkdir -p "$stage/platforms"
cp "$build/tavrelin.exe" "$stage/"
cp "$qt/bin/Qt6Core.dll" "$qt/bin/Qt6Gui.dll" "$qt/bin/Qt6Widgets.dll" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
mkdir -p "$stage/translations"
cp "$build/translations/qtbase_zh_CN.qm" "$stage/translations/"
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
cp "$gcc_dir/libstdc++-6.dll" "$gcc_dir/libgcc_s_seh-1.dll" /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$stage/"
find "$stage" -iname '*.dll' -o -iname '*.exe' | xargs x86_64-w64-mingw32-strip --strip-unneeded

# Nothing ships that cannot start: every import of every file is in the folder or in Windows.
bash tests/windows/check_imports.sh "$stage" >&2

rm -f "dist/$name.zip"
(cd dist/stage && zip -q -r -X "../$name.zip" "$name")

# The uninstaller deletes exactly what was installed, listed here.
file_list=dist/stage/uninstall-files.nsh
(cd "$stage" && find . -type f | sed 's|^\./||; s|/|\\|g' | sort | sed 's|^|    Delete "$INSTDIR\\|; s|$|"|') >"$file_list"
(cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||; s|/|\\|g' | sort -r | sed 's|^|    RMDir "$INSTDIR\\|; s|$|"|') >>"$file_list"
makensis -V2 -DVERSION="$version" -DICON="$PWD/resources/icons/tavrelin.ico" -DSTAGE="$PWD/$stage" \
    -DFILE_LIST="$PWD/$file_list" -DOUTFILE="$PWD/dist/$name-setup.exe" resources/windows/installer.nsi >&2

echo "dist/$name.zip"
echo "dist/$name-setup.exe"
