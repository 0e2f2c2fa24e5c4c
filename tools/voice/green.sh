#!/usr/bin/env bash
# The green room's spoken lines (green.tsv) into assets/audio/voice/green/. The frog speaks higher
# and quicker, as a little frog would.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
export TABLE="$here/green.tsv" OUT="$root/assets/audio/voice/green"
PITCH=90 SPEED=150 "$here/make.sh" lyagushka
