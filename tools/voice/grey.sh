#!/usr/bin/env bash
# The grey room's spoken lines (grey.tsv) into assets/audio/voice/grey/. The mouse is small, so
# it speaks higher and a little quicker than the game's voice.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export TABLE="$here/grey.tsv" OUT="$here/../../assets/audio/voice/grey"
PITCH=95 SPEED=145 "$here/make.sh" mish
