#!/usr/bin/env bash
# Renders the PNG icons, the raw window icons and the Windows icon from tavrelin.svg. Run by
# hand after changing the SVG (needs rsvg-convert from librsvg2-bin and ImageMagick); the
# results are committed.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w ${size} -h ${size} tavrelin.svg -o "tavrelin-${size}.png"
done
# The window icons embedded in the program, as raw RGBA bytes (8 bits a channel, rows top down):
# decoding needs no image reader at start.
for size in 16 32 48 64; do
    convert "tavrelin-${size}.png" -depth 8 "RGBA:tavrelin-${size}.rgba"
done
# The Windows icon: 32-bit 64/48/32/16, 256-colour 48/32/16, 16-colour 32/16.
convert tavrelin-64.png tavrelin-48.png tavrelin-32.png tavrelin-16.png \
    \( tavrelin-48.png -background '#245c4c' -flatten -colors 256 -type Palette \) \
    \( tavrelin-32.png -background '#245c4c' -flatten -colors 256 -type Palette \) \
    \( tavrelin-16.png -background '#245c4c' -flatten -colors 256 -type Palette \) \
    \( tavrelin-32.png -background '#245c4c' -flatten -colors 16 -type Palette \) \
    \( tavrelin-16.png -background '#245c4c' -flatten -colors 16 -type Palette \) \
    tavrelin.ico
