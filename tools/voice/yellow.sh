#!/usr/bin/env bash
# The yellow room's spoken lines (yellow.tsv) into assets/audio/voice/yellow/, in the game's usual voice.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
export TABLE="$here/yellow.tsv" OUT="$root/assets/audio/voice/yellow"
"$here/make.sh"
