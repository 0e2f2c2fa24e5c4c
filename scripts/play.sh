#!/usr/bin/env bash
# Installs, builds only the game (Release, in build-play/) and starts it in a window with sound.
# Options are passed to the game: scripts/play.sh --fullscreen
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
BUILD_DIR=build-play BUILD_TYPE=Release BUILD_TARGET=raduga bash scripts/build.sh -DRADUGA_TESTS=OFF
exec ./build-play/raduga "$@"
