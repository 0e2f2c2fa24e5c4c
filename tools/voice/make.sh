#!/usr/bin/env bash
# Spoken Russian clips of the game, made from the table lines.tsv beside this
# script: one line "id<TAB>text" becomes assets/audio/voice/<id>.ogg.
#
# A clip that is a piece of a prompt the game joins ("Найди" + "красные" +
# "шарики") says so in a third column: "lead" or "inner" pieces are spoken as
# if a comma followed (the voice rises to go on), "last" ones end the sentence;
# a piece keeps no silence at its joins and is spoken at JOIN_SPEED, the pace
# a word has inside a sentence, so that the joined prompt takes about as long
# as the sentence spoken whole (tools/voice/joins.sh measures it).
#
# Re-run after editing the table:   tools/voice/make.sh
# Only some clips:                  tools/voice/make.sh krasni krasni_mn
# Another table, into its own folder: TABLE=tools/voice/red.tsv OUT=assets/audio/voice/red tools/voice/make.sh
#
# The voice is espeak-ng's Russian with a female variant, slower and a little
# higher than the default, which small children follow more easily. Override
# with VOICE, SPEED (words per minute), PITCH (0-99) and GAP (pause between
# words, in units of 10 ms), e.g. VOICE=ru SPEED=120 tools/voice/make.sh
# Each clip is trimmed of silence, padded a little, normalised to a peak of
# -3 dBFS and encoded as mono 22050 Hz Ogg Vorbis. Output is byte-for-byte
# repeatable, so re-running without changes leaves git clean. The tools are
# installed from Debian's packages when missing.
set -euo pipefail

VOICE=${VOICE:-ru+f4}
SPEED=${SPEED:-130}
PITCH=${PITCH:-60}
GAP=${GAP:-2}
JOIN_SPEED=${JOIN_SPEED:-157}
QUALITY=${QUALITY:-2}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
table="${TABLE:-$here/lines.tsv}"
out="${OUT:-$root/assets/audio/voice}"

# shellcheck source=tools/packages.sh
. "$root/tools/packages.sh"

need_packages espeak-ng sox libsox-fmt-all vorbis-tools

mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A fixed Ogg stream serial per clip (oggenc picks a random one otherwise).
serial_of() { printf '%s' "$1" | cksum | cut -d' ' -f1; }

make_clip() {
    local id=$1 text=$2 join=${3:-} speed=$SPEED lead=0.04 tail=0.12 j=0.005
    # Where a piece joins the next one only a breath of silence is left, and a short fade
    # inside it, so that the piece neither starts nor stops on a step.
    local fade=(fade q 0.005 reverse fade q 0.005 reverse)
    case "$join" in
    '') fade=() ;;
    lead) speed=$JOIN_SPEED text="$text," tail=$j ;;
    inner) speed=$JOIN_SPEED text="$text," lead=$j tail=$j ;;
    last) speed=$JOIN_SPEED lead=$j ;;
    *)
        echo "$(basename "$table"): '$id': a joined piece is lead, inner or last, not '$join'" >&2
        exit 1
        ;;
    esac
    espeak-ng -v "$VOICE" -s "$speed" -p "$PITCH" -g "$GAP" -w "$tmp/$id.raw.wav" -- "$text"
    # Trim leading and trailing silence, keep a short margin so that the
    # clip does not start or stop abruptly (none at a join), and even out
    # the loudness.
    sox -R "$tmp/$id.raw.wav" -r 22050 -c 1 -b 16 "$tmp/$id.wav" \
        highpass 80 \
        silence 1 0.01 -45d reverse silence 1 0.01 -45d reverse \
        gain -n -3 "${fade[@]}" \
        pad "$lead" "$tail"
    oggenc -Q -q "$QUALITY" --serial "$(serial_of "$id")" -o "$out/$id.ogg" "$tmp/$id.wav"
    printf '%-22s %5.2f s  %s\n' "$id" "$(soxi -D "$out/$id.ogg")" "$text"
}

declare -A wanted=()
for a in "$@"; do wanted[$a]=1; done

declare -A listed=()
while IFS=$'\t' read -r id text join || [ -n "$id" ]; do
    case "$id" in ''|'#'*) continue ;; esac
    if [ -z "$text" ]; then
        echo "$(basename "$table"): no text for '$id'" >&2
        exit 1
    fi
    if [[ ! "$id" =~ ^[a-z0-9_]+$ ]]; then
        echo "$(basename "$table"): id '$id' must be lower-case latin, digits or '_'" >&2
        exit 1
    fi
    if [ -n "${listed[$id]:-}" ]; then
        echo "$(basename "$table"): '$id' is listed twice" >&2
        exit 1
    fi
    listed[$id]=1
    if [ $# -eq 0 ] || [ -n "${wanted[$id]:-}" ]; then
        make_clip "$id" "$text" "$join"
    fi
done < "$table"

# A full run also drops clips whose line was removed from the table.
if [ $# -eq 0 ]; then
    for f in "$out"/*.ogg; do
        [ -e "$f" ] || continue
        id=$(basename "$f" .ogg)
        if [ -z "${listed[$id]:-}" ]; then
            echo "removing $id.ogg (not in lines.tsv)"
            rm -f "$f"
        fi
    done
fi
