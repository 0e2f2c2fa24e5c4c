#!/usr/bin/env bash
# The purple room's spoken lines (fioletovi.tsv) into assets/audio/voice/fioletovi/. The cat purrs
# low and slow, the mouse squeaks high and quick. The mouse stays out of its burrow as long as its
# line lasts, so the line gets a quiet tail for the way home.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
export TABLE="$here/fioletovi.tsv" OUT="$root/assets/audio/voice/fioletovi"
"$here/make.sh" gnom
PITCH=30 SPEED=110 "$here/make.sh" kot
PITCH=95 SPEED=150 "$here/make.sh" mish

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sox "$OUT/mish.ogg" "$tmp/mish.wav" pad 0 0.8
oggenc -Q -q 2 --serial "$(printf '%s' mish | cksum | cut -d' ' -f1)" -o "$OUT/mish.ogg" "$tmp/mish.wav"
printf '%-22s %5.2f s  (with its quiet tail)\n' mish "$(soxi -D "$OUT/mish.ogg")"
