#!/usr/bin/env bash
# The stress of lines the synthesiser reads wrongly from their letters: each must be spoken with
# the stress its meaning needs (checked through espeak-ng's phoneme output). Skipped (77) where
# espeak-ng is not installed; the clips themselves are committed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
command -v espeak-ng >/dev/null || { echo "espeak-ng not installed: skipped"; exit 77; }
# table  id  a stressed word as espeak-ng writes it
cases=(
    "lines.tsv zdorovo zd'orVvV"          # здо́рово, praise, not the greeting здоро́во
    "blue.tsv gnom gn'om;ik"              # гно́мик
    "blue.tsv mish_vniz t;imn'o"          # темно́
    "blue.tsv mish_vverx sv;itl'o"        # светло́
    "grey.tsv mish Zyv'u"                 # живу́
    "painting.tsv smeshivanie_info pat'om" # пото́м
)
bad=0
for c in "${cases[@]}"; do
    read -r table id want <<<"$c"
    text=$(awk -F'\t' -v id="$id" '$1 == id { print $2 }' "$root/tools/voice/$table")
    got=$(espeak-ng -v ru -q -x -- "$text" | tr '\n' ' ')
    if [[ "$got" != *"$want"* ]]; then
        echo "$table: $id: \"$text\" is spoken $got; wanted $want" >&2
        bad=1
    fi
done
exit $bad
