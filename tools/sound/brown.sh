#!/usr/bin/env bash
# Sounds of the brown room, made with the helpers of make.sh into assets/audio/sfx/brown/.
#
# Re-run everything:   tools/sound/brown.sh
# Only some sounds:    tools/sound/brown.sh shpion
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tools/sound/make.sh
SOUND_HELPERS_ONLY=1 . "$here/make.sh"
out="$root/assets/audio/sfx/brown"
mkdir -p "$out"

make_shpion() { # the parachute mouse's secret mission: a tiptoeing bass and a sly bell, as long as the glide
    EIGHTH=0.18
    voice s bass "A2:1 r:1 C3:1 r:1 D3:1 r:1 D#3:1 r:1 E3:1 r:1 D3:1 r:1 C3:1 r:1 A2:2 r:2 A2:1 r:1 C3:1 r:1 D3:1 r:1 D#3:1 r:1 E3:2 r:2 G3:2 A3:4"
    voice t bell "r:16 E5:1 r:1 D#5:1 r:1 E5:2 r:10 A5:4"
    mix shpion 1 s 0.45 t
    fx shpion shpion fade q 0.01 -0 0.3
    finish "$out" shpion shpion
}

all=(shpion)
want=("$@")
[ ${#want[@]} -eq 0 ] && want=("${all[@]}")
for name in "${want[@]}"; do
    declare -F "make_$name" >/dev/null || { echo "unknown sound '$name'; known: ${all[*]}" >&2; exit 1; }
    "make_$name"
done
