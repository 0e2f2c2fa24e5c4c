#!/usr/bin/env bash
# Spoken Russian clips of the game, made from the table lines.tsv beside this
# script: one line "id<TAB>text" becomes assets/audio/voice/<id>.ogg.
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
    local id=$1 text=$2
    espeak-ng -v "$VOICE" -s "$SPEED" -p "$PITCH" -g "$GAP" -w "$tmp/$id.raw.wav" -- "$text"
    # Trim leading and trailing silence, keep a short margin so that the
    # clip does not start or stop abruptly, and even out the loudness.
    sox -R "$tmp/$id.raw.wav" -r 22050 -c 1 -b 16 "$tmp/$id.wav" \
        highpass 80 \
        silence 1 0.01 -45d reverse silence 1 0.01 -45d reverse \
        pad 0.04 0.12 \
        gain -n -3
    oggenc -Q -q "$QUALITY" --serial "$(serial_of "$id")" -o "$out/$id.ogg" "$tmp/$id.wav"
    printf '%-22s %5.2f s  %s\n' "$id" "$(soxi -D "$out/$id.ogg")" "$text"
}

declare -A wanted=()
for a in "$@"; do wanted[$a]=1; done

declare -A listed=()
while IFS=$'\t' read -r id text || [ -n "$id" ]; do
    case "$id" in ''|'#'*) continue ;; esac
    if [ -z "$text" ]; then
        echo "lines.tsv: no text for '$id'" >&2
        exit 1
    fi
    if [[ ! "$id" =~ ^[a-z0-9_]+$ ]]; then
        echo "lines.tsv: id '$id' must be lower-case latin, digits or '_'" >&2
        exit 1
    fi
    if [ -n "${listed[$id]:-}" ]; then
        echo "lines.tsv: '$id' is listed twice" >&2
        exit 1
    fi
    listed[$id]=1
    if [ $# -eq 0 ] || [ -n "${wanted[$id]:-}" ]; then
        make_clip "$id" "$text"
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
