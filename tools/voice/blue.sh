#!/usr/bin/env bash
# The blue room's spoken lines (blue.tsv) into assets/audio/voice/blue/. The rat and the mouse
# speak higher and quicker than the gnome. The mouse's trips last as long as its lines, so each
# gets a quiet tail for the rest of the way.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
export TABLE="$here/blue.tsv" OUT="$root/assets/audio/voice/blue"
"$here/make.sh" gnom
PITCH=85 SPEED=150 "$here/make.sh" krisa
PITCH=95 SPEED=145 "$here/make.sh" mish_vniz mish_vverx

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for id in mish_vniz mish_vverx; do
    sox "$OUT/$id.ogg" "$tmp/$id.wav" pad 0 0.6
    oggenc -Q -q 2 --serial "$(printf '%s' "$id" | cksum | cut -d' ' -f1)" -o "$OUT/$id.ogg" "$tmp/$id.wav"
    printf '%-22s %5.2f s  (with its quiet tail)\n' "$id" "$(soxi -D "$OUT/$id.ogg")"
done
