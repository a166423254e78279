#!/usr/bin/env bash
# Makes the Windows downloads in dist/: a portable zip (the one program file, its licence and the
# notices of what it contains) and an installer built with NSIS. Cross-builds first if needed.
# Usage: package-windows.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}

bash scripts/build-windows.sh "$build" >&2

version=$(bash scripts/product-version.sh)
name=tavrelin-$version-win64
stage=dist/stage/$name

rm -rf dist/stage
mkdir -p "$stage/licenses"
# One program file (Qt and the runtimes linked in), its licence, and the notices and licence
# texts of everything it contains.
cp "$build/tavrelin.exe" "$stage/"
x86_64-w64-mingw32-strip --strip-unneeded "$stage/tavrelin.exe"
cp LICENSE "$stage/LICENSE.txt"
cp resources/windows/NOTICES.txt "$stage/"
cp resources/windows/licenses/*.txt "$stage/licenses/"
# Every library linked into the program is named in the notices.
bash scripts/check-notices.sh "$build/tavrelin.map" "$stage/NOTICES.txt" resources/windows/linked-libraries.txt >&2

# Nothing ships that cannot start: every import of every file is in the folder or in Windows.
bash tests/windows/check_imports.sh "$stage" >&2

rm -f "dist/$name.zip"
(cd dist/stage && zip -q -9 -r -X "../$name.zip" "$name")
# The same zip, its entries compressed harder (7-Zip's deflate): a smaller download, read by
# every unzip.
advzip -q -z -3 "dist/$name.zip" >&2

# The uninstaller deletes exactly what was installed, listed here.
file_list=dist/stage/uninstall-files.nsh
(cd "$stage" && find . -type f | sed 's|^\./||; s|/|\\|g' | sort | sed 's|^|    Delete "$INSTDIR\\|; s|$|"|') >"$file_list"
(cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||; s|/|\\|g' | sort -r | sed 's|^|    RMDir "$INSTDIR\\|; s|$|"|') >>"$file_list"
makensis -V2 -DVERSION="$version" -DICON="$PWD/resources/icons/tavrelin.ico" -DSTAGE="$PWD/$stage" \
    -DFILE_LIST="$PWD/$file_list" -DOUTFILE="$PWD/dist/$name-setup.exe" resources/windows/installer.nsi >&2

echo "dist/$name.zip"
echo "dist/$name-setup.exe"
