#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package installed for real: into a clean Debian 12 system made with debootstrap,
# unpacked afresh from a pristine archive for every run, with apt-get as a user would. The
# installed program is started there on Xvfb, then the package is purged and nothing of it
# may be left. Needs root (chroot, mounts), debootstrap and the network to Debian's archive.
# The pristine archive and the downloaded packages are kept in $TAVRELIN_CACHE
# (~/.cache/tavrelin), outside the system under test.
# Usage: check_deb_install.sh DEB CONTENT_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
deb=$(realpath "$1")
content=$2
mirror=${TAVRELIN_DEBIAN_MIRROR:-http://deb.debian.org/debian}
cache=${TAVRELIN_CACHE:-$HOME/.cache/tavrelin}
base=$cache/debian-12-minbase-r1.tar
archives=$cache/debian-12-apt-archives
mkdir -p "$cache" "$archives/partial"

if [ ! -s "$base" ]; then
    echo "--- making the pristine Debian 12 system (once per machine)"
    scratch=$(mktemp -d)
    debootstrap --variant=minbase bookworm "$scratch/root" "$mirror" >"$scratch/log" 2>&1 \
        || { tail -n 30 "$scratch/log"; rm -rf "$scratch"; echo "FAIL: debootstrap"; exit 1; }
    tar -C "$scratch/root" -cf "$base.part" . && mv "$base.part" "$base"
    rm -rf "$scratch"
fi

source "$here/../e2e/e2e_lib.sh"
source "$here/../install/installed_files.sh"
e2e_begin 1024x768
root=$work/root
mounts=()
mount_into() { # mount_into TARGET MOUNT-ARGS...
    mkdir -p "$root$1"
    mount "${@:2}" "$root$1" && mounts+=("$root$1")
}
teardown() {
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}"
    done
    # Never delete through a mount that is still there (it would reach the host's files).
    if grep -q " $root" /proc/mounts; then
        echo "left $root in place: something is still mounted in it" >&2
        work=''
    fi
    e2e_end
}
trap teardown EXIT

started=$SECONDS
mkdir -p "$root"
tar -C "$root" -xf "$base"
cat >"$root/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
SOURCES
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount_into /proc -t proc proc
mount_into /dev --bind /dev
mount_into /tmp/.X11-unix --bind /tmp/.X11-unix
mount_into /var/cache/apt/archives --bind "$archives"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

cp "$deb" "$root/tmp/"
check "apt-get update in the clean system" in_root apt-get update -qq
install_package() {
    in_root apt-get install -y -qq "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1 \
        || { tail -n 30 "$work/install.log"; return 1; }
}
check "apt-get install ./$(basename "$deb")" install_package
check "the package is installed" equals "$(in_root dpkg-query -W -f='${Status}' tavrelin)" "install ok installed"
check_installed_files "$root/usr"
installed() { [ "$(in_root dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]; }
chinese_font_installed() { installed fonts-wqy-microhei || installed fonts-noto-cjk || installed fonts-droid-fallback; }
check "it pulled in a font with the Chinese glyphs" chinese_font_installed
check "it pulled in Qt's Chinese texts" test -f "$root/usr/share/qt6/translations/qtbase_zh_CN.qm"
echo "    (installed in $((SECONDS - started)) s)"

# The installed program, started inside the system, showing on the host's Xvfb.
mkdir -p "$work/bin"
cat >"$work/bin/tavrelin-in-root" <<WRAPPER
#!/bin/bash
exec /usr/sbin/chroot "$root" /usr/bin/env -i DISPLAY=$DISPLAY HOME=/root LANG=C.UTF-8 /usr/bin/tavrelin
WRAPPER
chmod +x "$work/bin/tavrelin-in-root"
program=$work/bin/tavrelin-in-root
start_program
check "the installed program opens its window, by its title" test -n "$win"
if [ -n "$win" ]; then
    click "$list_x" $((list_first_y + list_step))
    check "a category shows (Ctrl快捷键)" equals "$(memo_text)" "$(expected_text 2)"
    click "$exit_x" "$button_y"
    check "Exit ends it with status 0" ended_with 0
fi

in_root dpkg-deb -c "/tmp/$(basename "$deb")" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./|/|' >"$work/files"
purge_package() {
    in_root apt-get purge -y -qq tavrelin >"$work/purge.log" 2>&1 || { tail -n 30 "$work/purge.log"; return 1; }
}
check "the package is purged" purge_package
check "dpkg knows it no more" test -z "$(in_root dpkg-query -W -f='${Status}' tavrelin 2>/dev/null)"
left=$(while read -r f; do [ -e "$root$f" ] && echo "$f"; done <"$work/files")
check "none of its $(wc -l <"$work/files") files is left" equals "$left" ""
check "no folder of its own is left" test ! -e "$root/usr/share/doc/tavrelin"
echo "    (the whole run took $((SECONDS - started)) s)"

check_summary
