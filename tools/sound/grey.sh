#!/usr/bin/env bash
# Sounds of the grey room, made with the helpers of make.sh into assets/audio/sfx/grey/: the
# gnome's two tunes.
#
# Re-run everything:   tools/sound/grey.sh
# Only some sounds:    tools/sound/grey.sh skripka
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tools/sound/make.sh
SOUND_HELPERS_ONLY=1 . "$here/make.sh"
out="$root/assets/audio/sfx/grey"
mkdir -p "$out"

# A fade measured from the end goes before reverb: after it, sox halves the length.

make_skripka() { # the violin: a slow tune in A minor, 8.5 s
    voice sk violin "A4:2 C5:2 E5:3 D5:1 C5:2 B4:2 A4:4  E5:2 F5:2 E5:2 D5:2 C5:2 B4:2 A4:6"
    fx sk sk fade q 0.01 -0 0.4 reverb 30
    finish "$out" skripka sk
}

make_saksofon() { # the saxophone: a bouncy tune in F, 5.75 s
    voice sx sax "F4:1 A4:1 C5:2 A4:1 C5:1 D5:2 C5:1 A4:1 F4:2 r:1  G4:1 Bb4:1 D5:2 C5:1 A4:1 F4:4"
    fx sx sx fade q 0.01 -0 0.3 reverb 20
    finish "$out" saksofon sx
}

all=(skripka saksofon)
want=("$@")
[ ${#want[@]} -eq 0 ] && want=("${all[@]}")
for name in "${want[@]}"; do
    declare -F "make_$name" >/dev/null || { echo "unknown sound '$name'; known: ${all[*]}" >&2; exit 1; }
    "make_$name"
done
