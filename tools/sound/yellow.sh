#!/usr/bin/env bash
# Sounds of the yellow room, made with the helpers of make.sh into assets/audio/sfx/yellow/.
#
# Re-run everything:   tools/sound/yellow.sh
# Only some sounds:    tools/sound/yellow.sh horn squeak
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tools/sound/make.sh
SOUND_HELPERS_ONLY=1 . "$here/make.sh"
out="$root/assets/audio/sfx/yellow"
mkdir -p "$out"

make_horn() { # the picture's car: a friendly "beep-beep" of two notes
    gen a synth 0.16 square 440 square 554 remix - lowpass 2200 fade q 0.01 -0 0.03
    rest r 0.06
    cat_ horn a r a
    finish "$out" horn horn
}

make_spy() { # the spy tiptoes: a low sneaky walk of plucked notes, then a question
    EIGHTH=0.2
    voice s bass "E2:1 r:1 F#2:1 r:1 G2:1 r:1 G#2:1 r:1 E2:1 r:1 F#2:1 r:1 G2:2 r:2"
    voice t bell "r:8 B4:1 r:1 A#4:1 r:1 B4:4"
    mix spy 1 s 0.5 t
    fx spy spy fade q 0.01 -0 0.2
    finish "$out" spy spy
}

make_geroi() { # the heroes' march out of the storybook; it loops, so it ends where it began
    EIGHTH=0.2
    voice m bell "C5:2 E5:2 G5:2 E5:2 F5:2 A5:2 G5:4 E5:2 G5:2 C6:2 G5:2 F5:2 D5:2 C5:4"
    voice b bass "C3:4 G2:4 F2:4 C3:4 C3:4 E3:4 G2:4 C3:4"
    mix geroi 1 m 0.4 b
    fx geroi geroi fade q 0.01 -0 0.02
    finish "$out" geroi geroi 2
}

make_squeak() { # a rubber duck squeezed and let go
    gen a synth 0.16 sine 1250/1650 tremolo 30 30 fade q 0.01 -0 0.05
    gen b synth 0.18 sine 1650/1150 tremolo 30 30 fade q 0.01 -0 0.08
    cat_ squeak a b
    fx squeak squeak overdrive 4 lowpass 3500
    finish "$out" squeak squeak
}

make_shake() { # seeds rattle in the vase and one drops out
    local parts=() i t
    seed=31
    for ((i = 0; i < 14; i++)); do
        rnd 1000
        t=$(awk -v r="$R" 'BEGIN{printf "%.3f", 0.4*(r/1000)}')
        gen "r$i" synth 0.02 whitenoise bandpass 3200 2q fade l 0 -0 0.02 pad "$t"
        parts+=(0.6 "r$i")
    done
    gen drop synth 0.1 sine 900/500 fade l 0.002 -0 0.09 pad 0.5
    parts+=(1 drop)
    mix shake "${parts[@]}"
    finish "$out" shake shake
}

all=(horn spy geroi squeak shake)
want=("$@")
[ ${#want[@]} -eq 0 ] && want=("${all[@]}")
for name in "${want[@]}"; do
    declare -F "make_$name" >/dev/null || { echo "unknown sound '$name'; known: ${all[*]}" >&2; exit 1; }
    "make_$name"
done
