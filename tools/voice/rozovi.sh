#!/usr/bin/env bash
# The pink room's spoken lines (rozovi.tsv) into assets/audio/voice/rozovi/. The mouse speaks high
# and quick; the dog's whimper low and slow. The mouse's trip lasts as long as her clip, so her
# line gets a quiet tail to stay on the shelf a moment.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
export TABLE="$here/rozovi.tsv" OUT="$root/assets/audio/voice/rozovi"
"$here/make.sh" gnom kot ribka
PITCH=95 SPEED=165 "$here/make.sh" mish
PITCH=30 SPEED=90 "$here/make.sh" skulit

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sox "$OUT/mish.ogg" "$tmp/mish.wav" pad 0 1.2
oggenc -Q -q 2 --serial "$(printf '%s' mish | cksum | cut -d' ' -f1)" -o "$OUT/mish.ogg" "$tmp/mish.wav"
printf '%-22s %5.2f s  (with its quiet tail)\n' mish "$(soxi -D "$OUT/mish.ogg")"
