#!/usr/bin/env bash
# The grey room's spoken lines (seri.tsv) into assets/audio/voice/seri/. The mouse is small, so
# it speaks higher and a little quicker than the game's voice.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export TABLE="$here/seri.tsv" OUT="$here/../../assets/audio/voice/seri"
PITCH=95 SPEED=145 "$here/make.sh" mish
