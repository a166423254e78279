#!/usr/bin/env bash
# Starts the built program on a virtual X display (Xvfb, openbox), saves a screenshot of its
# window, frame included, and ends it. QT_SCALE_FACTOR, if set, is passed on. With SEARCH_WORDS
# it opens the search (Ctrl+F) and types them first.
# Usage: screenshot.sh PROGRAM OUTPUT.png [CATEGORY_ROW] [SEARCH_WORDS]
set -euo pipefail
program=$1 output=$2 row=${3:-} words=${4:-}

source "$(dirname "$0")/xsession.sh"
trap xsession_stop EXIT
xsession_start 2800x2000

"$program" >/dev/null 2>&1 &
XSESSION_PIDS+=($!)
win=$(xsession_main_window) || { echo "The window did not appear" >&2; exit 1; }
sleep 0.5
if [ -n "$row" ]; then
    scale=${QT_SCALE_FACTOR:-1}
    xdotool mousemove --window "$win" "$(awk "BEGIN{print int(80*$scale)}")" \
        "$(awk "BEGIN{print int((65 + 20*$row)*$scale)}")" click 1
    sleep 0.3
fi
if [ -n "$words" ]; then
    xdotool key --window "$win" ctrl+f
    sleep 0.2
    xdotool type --window "$win" --delay 40 "$words"
    sleep 0.3
fi
# The window manager's frame is the topmost ancestor below the root window.
root=$(xwininfo -root | awk '/Window id:/{print $4}')
frame=$win
while :; do
    parent=$(xwininfo -tree -id "$frame" | awk '/Parent window id:/{print $4}')
    [ -z "$parent" ] || [ "$parent" = "$root" ] && break
    frame=$parent
done
read -r x y w h < <(xwininfo -id "$frame" |
    awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
mkdir -p "$(dirname "$output")"
import -window root -crop "${w}x${h}+${x}+${y}" +repage "$output"
echo "Screenshot saved to $output (${w}x${h})"
