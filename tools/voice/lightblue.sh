#!/usr/bin/env bash
# The light-blue room's spoken lines (lightblue.tsv) into assets/audio/voice/lightblue/. The mouse
# and the hamster are small, so they speak higher and a little quicker than the game's voice.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
export TABLE="$here/lightblue.tsv" OUT="$root/assets/audio/voice/lightblue"
PITCH=90 SPEED=145 "$here/make.sh" mish
PITCH=80 SPEED=140 "$here/make.sh" xomyak
