#!/usr/bin/env bash
# The black room's spoken lines (cherni.tsv) into assets/audio/voice/cherni/. The snore is low and
# slow; the mouse and the cuckoo speak high; the rest in the game's usual voice.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
export TABLE="$here/cherni.tsv" OUT="$root/assets/audio/voice/cherni"
"$here/make.sh" zevaet son tik
PITCH=25 SPEED=80 "$here/make.sh" xrap
PITCH=95 SPEED=150 "$here/make.sh" mish wow kukushka
