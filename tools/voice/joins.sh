#!/usr/bin/env bash
# How long each prompt the quiz games join from pieces takes against the same sentence spoken
# whole, in the same voice: prints a table and fails when a joined prompt is more than LIMIT
# per cent longer or shorter (10 unless given). The whole sentences are made into a temporary
# folder by make.sh, exactly as a clip would be; the pieces are the committed clips.
#
#   tools/voice/joins.sh            LIMIT=5 tools/voice/joins.sh
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
voice="${VOICE_CLIPS:-$root/assets/audio/voice}"
limit=${LIMIT:-10}

# The joined prompts: lead piece, the folder-less suffix of the colour pieces, last piece
# (clips under assets/audio/voice; the table each comes from is found by its folder).
prompts=(
    "naidi _mn shariki"                 # the balloons: Найди красные шарики
    "naidi_frukt _rod cveta"            # the fruit: Найди фрукт красного цвета
    "quiz/naidi_kartinku _rod cveta"    # the objects: Найди картинку красного цвета
)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# text_of CLIP: the table text of a clip ("quiz/naidi_kartinku" is in quiz.tsv).
text_of() {
    local table=$here/lines.tsv id=$1
    case "$1" in */*) table=$here/${1%%/*}.tsv id=${1#*/} ;; esac
    awk -F'\t' -v id="$id" '$1 == id { print $2; found=1 } END { exit !found }' "$table" ||
        { echo "$(basename "$table"): no line '$id'" >&2; exit 1; }
}
length_of() { soxi -D "$voice/$1.ogg"; }

colours=$(awk -F'\t' '$1 ~ /^[a-z]+_mn$/ { sub(/_mn$/, "", $1); print $1 }' "$here/lines.tsv")
: >"$tmp/whole.tsv"
declare -A joined=() names=()
for p in "${prompts[@]}"; do
    read -r lead suffix last <<<"$p"
    for c in $colours; do
        id="${lead//\//_}__$c$suffix"
        # (each in its own assignment, so that a missing line or clip stops the run)
        t1=$(text_of "$lead") t2=$(text_of "$c$suffix") t3=$(text_of "$last")
        l1=$(length_of "$lead") l2=$(length_of "$c$suffix") l3=$(length_of "$last")
        printf '%s\t%s %s %s\n' "$id" "$t1" "$t2" "$t3" >>"$tmp/whole.tsv"
        names[$id]="$lead + $c$suffix + $last"
        joined[$id]=$(awk -v a="$l1" -v b="$l2" -v c="$l3" 'BEGIN { printf "%.3f", a + b + c }')
    done
done
TABLE="$tmp/whole.tsv" OUT="$tmp/whole" "$here/make.sh" >/dev/null

bad=0
while IFS=$'\t' read -r id text; do
    whole=$(soxi -D "$tmp/whole/$id.ogg")
    diff=$(awk -v j="${joined[$id]}" -v w="$whole" 'BEGIN { printf "%+.1f", 100 * (j - w) / w }')
    printf '%-46s %6.2f s joined  %6.2f s whole  %6s %%\n' "${names[$id]}" "${joined[$id]}" "$whole" "$diff"
    if awk -v d="$diff" -v l="$limit" 'BEGIN { exit !(d > l || d < -l) }'; then
        echo "  ${names[$id]} (\"$text\") is $diff % off the sentence spoken whole (limit $limit %)" >&2
        bad=1
    fi
done <"$tmp/whole.tsv"
exit $bad
