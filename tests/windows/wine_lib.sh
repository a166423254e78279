# SPDX-License-Identifier: MIT
# Sourced by the scripts that run the Windows build under Wine. A Wine prefix of the caller's
# own, made once, in an English locale: its ANSI code page is 1252, not 936, so the program's
# own choice of code page for its texts is what shows them right.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xsession.sh"

# Wine's own loader, not the /usr/bin wrapper script, so that a program may run with a PATH
# that holds nothing but a stand-in opener.
WINE=/usr/lib/wine/wine64
[ -x "$WINE" ] || WINE=$(command -v wine64 || command -v wine)
WINESERVER=$(dirname "$WINE")/wineserver
[ -x "$WINESERVER" ] || WINESERVER=$(command -v wineserver)

# wine_env PREFIX: the environment every Wine call here runs in.
wine_env() {
    export WINEPREFIX=$1
    export WINEARCH=win64
    export WINEDEBUG=${WINEDEBUG:--all}
    # No prompts to install Mono or Gecko: the program needs neither.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
    unset LANGUAGE
}

# wine_prefix_ensure PREFIX: makes the prefix if it is not there yet (safe when several runs
# start at once).
wine_prefix_ensure() {
    wine_env "$1"
    mkdir -p "$(dirname "$1")"
    (
        flock 9
        [ -f "$1/.tavrelin-ready" ] && exit 0
        rm -rf "$1"
        "$WINE" wineboot --init >/dev/null 2>&1
        "$WINESERVER" --wait
        [ -f "$1/system.reg" ] || { echo "wineboot did not make the prefix $1" >&2; exit 1; }
        touch "$1/.tavrelin-ready"
    ) 9>"$1.lock"
}

# A Windows path for a Linux one, through Wine's drive Z:.
wine_path() { printf 'Z:%s' "${1//\//\\}"; }
