#!/usr/bin/env bash
# Installs, builds and starts the game in a window with sound.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
exec ./build/raduga "$@"
