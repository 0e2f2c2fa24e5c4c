#!/usr/bin/env bash
# The red room's spoken lines (red.tsv) into assets/audio/voice/red/. The parrot's line is
# spoken higher and quicker, as a parrot would; the rest in the game's usual voice.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
export TABLE="$here/red.tsv" OUT="$root/assets/audio/voice/red"
"$here/make.sh" okno
PITCH=95 SPEED=150 "$here/make.sh" popugay
