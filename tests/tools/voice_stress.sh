#!/usr/bin/env bash
# Every voice line is spoken as reviewed: each table line's phonemes (espeak-ng's own reading of
# it) must match its entry in tools/voice/phonemes.tsv, no line may slip a short vowel in before
# [r] ("@-"), and the words whose stress the synthesiser gets wrong from their letters keep their
# fix. espeak-ng comes with the test set-up (scripts/deps.sh test).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
voice="${VOICE_TABLES:-$root/tools/voice}"
command -v espeak-ng >/dev/null || {
    echo "espeak-ng is not installed: run scripts/deps.sh test" >&2
    exit 1
}
reviewed="$voice/phonemes.tsv"
[ -f "$reviewed" ] || { echo "$reviewed: missing" >&2; exit 1; }

# The line's phonemes on one line, its clauses joined by " | ".
phonemes() { espeak-ng -v ru -q -x -- "$1" | sed 's/^ *//; s/ *$//' | paste -sd'|' | sed 's/|/ | /g'; }

declare -A want=() seen=()
n=0
while IFS=$'\t' read -r table id ph || [ -n "$table" ]; do
    n=$((n + 1))
    case "$table" in '' | '#'*) continue ;; esac
    if [ -z "$id" ] || [ -z "$ph" ]; then
        echo "phonemes.tsv:$n: wanted table, clip id and phonemes" >&2
        exit 1
    fi
    want["$table $id"]=$ph
done <"$reviewed"

bad=0
for t in "$voice"/*.tsv; do
    table=$(basename "$t")
    [ "$table" = phonemes.tsv ] && continue
    n=0
    while IFS=$'\t' read -r id text _ || [ -n "$id" ]; do
        n=$((n + 1))
        case "$id" in '' | '#'*) continue ;; esac
        got=$(phonemes "$text")
        seen["$table $id"]=1
        if [[ "$got" == *"@-"* ]]; then
            echo "$table:$n: $id: \"$text\" slips a vowel in before [r]: $got (write the word as [[...r/...]])" >&2
            bad=1
        fi
        if [ -z "${want["$table $id"]+x}" ]; then
            echo "$table:$n: $id: not reviewed; spoken $got (add it to phonemes.tsv once checked)" >&2
            bad=1
        elif [ "$got" != "${want["$table $id"]}" ]; then
            echo "$table:$n: $id: \"$text\" is spoken $got; reviewed ${want["$table $id"]}" >&2
            bad=1
        fi
    done <"$t"
done
for k in "${!want[@]}"; do
    [ -n "${seen[$k]:-}" ] || { echo "phonemes.tsv: ${k/ /: } has no line in its table" >&2; bad=1; }
done

# Stresses the letters alone get wrong. table  id  the stressed word as espeak-ng writes it
cases=(
    "lines.tsv zdorovo zd'orVvV"           # здо́рово, praise, not the greeting здоро́во
    "blue.tsv gnom gn'om;ik"               # гно́мик
    "rozovi.tsv gnom gn'om;ik"             # гно́мик
    "blue.tsv mish_vniz t;imn'o"           # темно́
    "cherni.tsv mish t;imn'o"              # темно́
    "blue.tsv mish_vverx sv;itl'o"         # светло́
    "grey.tsv mish Zyv'u"                  # живу́
    "painting.tsv smeshivanie_info pat'om" # пото́м
)
for c in "${cases[@]}"; do
    read -r table id stressed <<<"$c"
    text=$(awk -F'\t' -v id="$id" '$1 == id { print $2 }' "$voice/$table")
    got=$(phonemes "$text")
    if [[ "$got" != *"$stressed"* ]]; then
        echo "$table: $id: \"$text\" is spoken $got; wanted $stressed" >&2
        bad=1
    fi
done
exit $bad
