#!/usr/bin/env bash
# Sounds of the green room, made with the helpers of make.sh into assets/audio/sfx/green/.
#
# Re-run everything:   tools/sound/green.sh
# Only some sounds:    tools/sound/green.sh klik gul
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tools/sound/make.sh
SOUND_HELPERS_ONLY=1 . "$here/make.sh"
out="$root/assets/audio/sfx/green"
mkdir -p "$out"

make_cvetok() { # the flower dances: a little rising tune of soft bells
    EIGHTH=0.15
    voice c bell "C5:1 E5:1 G5:1 C6:3 G5:1 C6:3"
    fx c c fade q 0.005 -0 0.2
    finish "$out" cvetok c
}

make_klik() { # a stove knob clicks and the oven lights with a soft whoosh
    gen k synth 0.02 whitenoise bandpass 2500 2q fade l 0 -0 0.02
    swept_noise w 0.35 500 1400 pinknoise 6
    fx w w fade q 0.05 -0 0.2 pad 0.05
    mix klik 1 k 0.7 w
    finish "$out" klik klik
}

make_bulki() { # porridge bubbling on the stove; it loops
    local parts=() i t f
    seed=41
    for ((i = 0; i < 16; i++)); do
        rnd 1000
        t=$(awk -v r="$R" -v i="$i" 'BEGIN{printf "%.3f", 0.12*i + 0.05*(r/1000)}')
        rnd 300; f=$((250 + R))
        gen "b$i" synth 0.07 sine "$f/$((f * 2))" fade q 0.005 -0 0.05 pad "$t"
        parts+=(1 "b$i")
    done
    mix bulki "${parts[@]}"
    fx bulki bulki lowpass 1500 trim 0 2
    finish_loop "$out" bulki bulki
}

make_gul() { # the open fridge hums; it loops
    gen gul synth 2 sine 100 sine 200 remix - tremolo 3 20 lowpass 600 fade q 0.02 -0 0.02
    finish "$out" gul gul
}

make_sol() { # salt trickling from the shaker; it loops while held
    local parts=() i t
    seed=43
    # grains thick enough to be heard at the voice's level, each starting softly, none at the loop's seam
    for ((i = 0; i < 48; i++)); do
        rnd 1000
        t=$(awk -v r="$R" 'BEGIN{printf "%.3f", 0.02 + 0.76*(r/1000)}')
        gen "s$i" synth 0.012 whitenoise highpass 4000 fade l 0.001 -0 0.011 pad "$t"
        parts+=(0.7 "s$i")
    done
    mix sol "${parts[@]}"
    fx sol sol trim 0 0.8
    finish_loop "$out" sol sol
}

all=(cvetok klik bulki gul sol)
want=("$@")
[ ${#want[@]} -eq 0 ] && want=("${all[@]}")
for name in "${want[@]}"; do
    declare -F "make_$name" >/dev/null || { echo "unknown sound '$name'; known: ${all[*]}" >&2; exit 1; }
    "make_$name"
done
