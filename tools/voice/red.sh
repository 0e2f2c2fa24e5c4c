#!/usr/bin/env bash
# The red room's spoken lines (red.tsv) into assets/audio/voice/red/. The parrot's line is
# spoken higher and quicker, as a parrot would; the rest in the game's usual voice. The window
# stays open for as long as its clip lasts, so its line gets a quiet tail to look at the sun.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
export TABLE="$here/red.tsv" OUT="$root/assets/audio/voice/red"
"$here/make.sh" okno
PITCH=95 SPEED=150 "$here/make.sh" popugay

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sox "$OUT/okno.ogg" "$tmp/okno.wav" pad 0 1.6
oggenc -Q -q 2 --serial "$(printf '%s' okno | cksum | cut -d' ' -f1)" -o "$OUT/okno.ogg" "$tmp/okno.wav"
printf '%-22s %5.2f s  (with its quiet tail)\n' okno "$(soxi -D "$OUT/okno.ogg")"
