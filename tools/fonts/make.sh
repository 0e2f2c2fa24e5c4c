#!/usr/bin/env bash
# Rebuilds assets/fonts from Debian's DejaVu, cut down to the characters the game shows: Latin with
# its Latin-1 and Extended-A letters, Cyrillic, digits, punctuation and the few symbols the texts
# use. Names (copyright and licence among them), hinting and kerning stay; so does the licence file.
# Run again when a text needs a character outside these ranges.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tools/packages.sh
need_packages fonts-dejavu-core python3-fonttools

src=/usr/share/fonts/truetype/dejavu
out=assets/fonts
# Basic Latin, Latin-1, Latin Extended-A; Cyrillic; dashes, quotes, bullet, ellipsis, per mille,
# angle quotes; rouble sign, numero sign, arrows, minus, the replacement character.
unicodes="U+0020-007E,U+00A0-017F,U+0400-04FF,U+2010-2027,U+2030-203A,U+20BD,U+2116,U+2190-2193,U+2212,U+FFFD"

for face in DejaVuSans DejaVuSans-Bold; do
    /usr/bin/python3 -m fontTools.subset "$src/$face.ttf" --unicodes="$unicodes" --output-file="$out/$face.ttf" \
        --layout-features='*' --name-IDs='*' --name-languages='*' --name-legacy --notdef-outline \
        --hinting --glyph-names --symbol-cmap --legacy-cmap
done
cp /usr/share/doc/fonts-dejavu-core/copyright "$out/LICENSE-DejaVu.txt"
ls -l "$out"
