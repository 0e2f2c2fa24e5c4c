#!/usr/bin/env bash
# The white room's spoken lines (beli.tsv) into assets/audio/voice/beli/. The mouse squeaks high
# and quick; the bird sings high, with a little tail so its song fills the flight.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
export TABLE="$here/beli.tsv" OUT="$root/assets/audio/voice/beli"
PITCH=99 SPEED=170 "$here/make.sh" mish
PITCH=99 SPEED=160 "$here/make.sh" ptichka
