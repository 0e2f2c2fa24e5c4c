#!/usr/bin/env bash
# The painting games' spoken lines (painting.tsv) into assets/audio/voice/painting/, in the game's
# usual voice. The plain colour names come from lines.tsv.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
TABLE="$here/painting.tsv" OUT="$root/assets/audio/voice/painting" "$here/make.sh" "$@"
