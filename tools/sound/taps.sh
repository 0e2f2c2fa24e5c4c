#!/usr/bin/env bash
# The short sounds of room things that answer a tap with a little move of their own (a dog's yip,
# a cup's clink), made with the helpers of make.sh into assets/audio/sfx/taps/.
#
# Re-run everything:   tools/sound/taps.sh
# Only some sounds:    tools/sound/taps.sh tyav dzin
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tools/sound/make.sh
SOUND_HELPERS_ONLY=1 . "$here/make.sh"
out="$root/assets/audio/sfx/taps"
mkdir -p "$out"

make_tyav() { # the pink room's puppy: one high, happy yip
    gen a synth 0.13 sawtooth 620/980 fade q 0.01 -0 0.08
    fx a a bandpass 1400 0.9q lowpass 4000
    finish "$out" tyav a
}

make_gav() { # the red room's dog: one low, soft "woof"
    gen up synth 0.04 sawtooth 220/330 fade q 0.01 -0 0
    gen down synth 0.16 sawtooth 330/170 fade t 0 -0 0.13
    cat_ gav up down
    fx gav gav bandpass 600 0.8q lowpass 2500
    finish "$out" gav gav
}

make_pisk() { # the hamster: two tiny squeaks
    gen a synth 0.06 sine 2300/3100 fade q 0.005 -0 0.03
    rest r 0.05
    cat_ pisk a r a
    finish "$out" pisk pisk
}

make_bulk() { # the fish: three bubbles rising
    gen a synth 0.05 sine 420/900 fade q 0.005 -0 0.03
    gen b synth 0.05 sine 520/1100 fade q 0.005 -0 0.03
    gen c synth 0.05 sine 640/1300 fade q 0.005 -0 0.03
    rest r 0.07
    cat_ bulk a r b r c
    finish "$out" bulk bulk
}

make_ohoho() { # the yellow room's gnome: a warm, low "ho-ho-ho"
    local i f parts=()
    for ((i = 0; i < 3; i++)); do
        f=$((300 - 25 * i))
        gen "h$i" synth 0.12 triangle "$f/$((f - 30))" fade q 0.02 -0 0.07
        rest "r$i" 0.07
        parts+=("h$i" "r$i")
    done
    cat_ ohoho "${parts[@]}"
    fx ohoho ohoho lowpass 1800
    finish "$out" ohoho ohoho
}

make_pip() { # the green room's chick: "pip-pip"
    gen a synth 0.07 sine 1900/2500 fade q 0.005 -0 0.03
    rest r 0.06
    cat_ pip a r a
    finish "$out" pip pip
}

make_dzin() { # a cup: a small porcelain clink
    gen a synth 0.35 sine 2650 fade l 0.001 -0 0.33
    gen b synth 0.25 sine 3950 fade l 0.001 -0 0.23
    mix dzin 1 a 0.5 b
    finish "$out" dzin dzin
}

make_vzhik() { # the blender: a short spin of its motor, up and down
    gen a synth 0.4 sawtooth 110/260 fade q 0.05 -0 0.15
    fx a a lowpass 1400
    finish "$out" vzhik a
}

make_klats() { # the scales: the pan clacks and settles
    gen a synth 0.04 whitenoise bandpass 1600 2q fade l 0 -0 0.035
    gen b synth 0.12 sine 520/430 fade l 0.001 -0 0.1
    mix klats 1 a 0.8 b
    finish "$out" klats klats
}

make_tuk() { # the orange room's flower pot: a soft knock of clay
    gen a synth 0.14 sine 190/130 fade l 0.002 -0 0.12
    gen b synth 0.03 pinknoise lowpass 900 fade l 0 -0 0.03
    mix tuk 1 a 0.6 b
    finish "$out" tuk tuk
}

make_boing() { # the black room's smiling pot: a springy, friendly "boing"
    gen a synth 0.3 sine 180/420 fade q 0.01 -0 0.2
    gen b synth 0.3 sine 360/840 fade q 0.01 -0 0.2
    mix boing 1 a 0.25 b
    finish "$out" boing boing
}

all=(tyav gav pisk bulk ohoho pip dzin vzhik klats tuk boing)
make_wanted "$@"
