#!/usr/bin/env bash
# Sounds of the orange room, made with the helpers of make.sh into assets/audio/sfx/orange/.
#
# Re-run everything:   tools/sound/orange.sh
# Only some sounds:    tools/sound/orange.sh voda
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tools/sound/make.sh
SOUND_HELPERS_ONLY=1 . "$here/make.sh"
out="$root/assets/audio/sfx/orange"
mkdir -p "$out"

make_voda() { # water pouring from the can; it loops while the can is held
    gen voda synth 1.2 pinknoise bandpass 1800 0.7q tremolo 9 40 lowpass 4000
    fx voda voda trim 0 1.2
    finish_loop "$out" voda voda
}

make_blender() { # the blender whirrs up, runs and slows down
    gen m synth 3 sawtooth 90/140 sawtooth 180/280 remix - tremolo 25 30 lowpass 1200
    fx m m fade q 0.3 -0 0.5
    finish "$out" blender m
}

make_banka() { # a jar clinks on the shelf and the mouse rolls: a glassy ding and a soft rumble
    gen d synth 1.2 sine 2637 fade l 0.002 -0 1.2 trim 0 0.6 fade t 0 -0 0.3
    gen e synth 0.5 sine 3951 fade l 0.002 -0 0.5
    gen roll synth 0.9 brownnoise lowpass 400 tremolo 12 60 fade q 0.1 -0 0.3 pad 0.35
    mix banka 0.7 d 0.2 e 1 roll
    finish "$out" banka banka
}

make_pit() { # sipping juice through a straw for as long as the glass lasts (4 s); paused and resumed
    local parts=() i
    for ((i = 0; i < 8; i++)); do
        swept_noise "s$i" 0.32 500 1600 pinknoise 5
        fx "s$i" "s$i" tremolo 24 50 fade q 0.04 -0 0.1 pad "$(awk -v i="$i" 'BEGIN{printf "%.2f", 0.5*i}')"
        parts+=(1 "s$i")
    done
    mix pit "${parts[@]}"
    fx pit pit pad 0 0.1
    finish "$out" pit pit
}

all=(voda blender banka pit)
want=("$@")
[ ${#want[@]} -eq 0 ] && want=("${all[@]}")
for name in "${want[@]}"; do
    declare -F "make_$name" >/dev/null || { echo "unknown sound '$name'; known: ${all[*]}" >&2; exit 1; }
    "make_$name"
done
