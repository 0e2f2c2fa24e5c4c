#!/usr/bin/env bash
# The light-blue room's spoken lines (goluboy.tsv) into assets/audio/voice/goluboy/. The mouse
# and the hamster are small, so they speak higher and a little quicker than the game's voice.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
export TABLE="$here/goluboy.tsv" OUT="$root/assets/audio/voice/goluboy"
PITCH=90 SPEED=145 "$here/make.sh" mish
PITCH=80 SPEED=140 "$here/make.sh" xomyak
