#!/usr/bin/env bash
# The quiz games' own spoken lines (quiz.tsv) into assets/audio/voice/quiz/, in the game's usual voice.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
TABLE="$here/quiz.tsv" OUT="$root/assets/audio/voice/quiz" "$here/make.sh" "$@"
