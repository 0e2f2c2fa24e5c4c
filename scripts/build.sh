#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as BUILD_DIR), with extra CMake flags as
# arguments. BUILD_TARGET builds one target (and what it needs) instead of everything.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${BUILD_DIR:-build}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
