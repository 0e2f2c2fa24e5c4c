#!/usr/bin/env bash
# Sounds of the purple room, made with the helpers of make.sh into assets/audio/sfx/fioletovi/.
#
# Re-run everything:   tools/sound/fioletovi.sh
# Only some sounds:    tools/sound/fioletovi.sh lampa_on foo
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tools/sound/make.sh
SOUND_HELPERS_ONLY=1 . "$here/make.sh"
out="$root/assets/audio/sfx/fioletovi"
mkdir -p "$out"

make_lampa_on() { # the lamp's switch clicks and the light comes on with a bright little rise
    gen c synth 0.02 whitenoise highpass 2500 fade l 0 -0 0.02
    gen t synth 0.25 sine 660/990 fade q 0.01 -0 0.15 pad 0.03
    mix lampa_on 0.8 c 0.5 t
    finish "$out" lampa_on lampa_on
}

make_lampa_off() { # the same click, and the light goes out with a soft fall
    gen c synth 0.02 whitenoise highpass 2000 fade l 0 -0 0.02
    gen t synth 0.3 sine 660/330 fade q 0.01 -0 0.2 pad 0.03
    mix lampa_off 0.8 c 0.5 t
    finish "$out" lampa_off lampa_off
}

make_krasim() { # a brush sweeps the colour in: a soft swish and a sparkle
    gen s synth 0.4 pinknoise bandpass 1800 1q fade h 0.08 -0 0.2
    gen d synth 0.3 sine 1320 sine 1760 remix - fade q 0.005 -0 0.25 pad 0.2
    mix krasim 0.7 s 0.4 d
    finish "$out" krasim krasim
}

make_foo() { # the palette puffs its paint away: a breathy "foo"
    gen foo synth 0.45 pinknoise lowpass 900 fade h 0.05 -0 0.3 tremolo 8 20
    finish "$out" foo foo
}

all=(lampa_on lampa_off krasim foo)
want=("$@")
[ ${#want[@]} -eq 0 ] && want=("${all[@]}")
for name in "${want[@]}"; do
    declare -F "make_$name" >/dev/null || { echo "unknown sound '$name'; known: ${all[*]}" >&2; exit 1; }
    "make_$name"
done
