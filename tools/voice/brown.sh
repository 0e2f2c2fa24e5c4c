#!/usr/bin/env bash
# The brown room's spoken lines (brown.tsv) into assets/audio/voice/brown/. The mouse is
# small, so it speaks higher and a little quicker than the game's voice.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
export TABLE="$here/brown.tsv" OUT="$root/assets/audio/voice/brown"
"$here/make.sh" gnom
PITCH=90 SPEED=145 "$here/make.sh" mish
