#!/usr/bin/env bash
# Everything a fresh Debian machine needs to pass the tests: dependencies, build, tests, scene lint.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
bash scripts/check_layers.sh
# Release: the suite needs no debug info (the sanitizer build in .ci/run keeps it), and builds a fifth faster.
BUILD_TYPE="${BUILD_TYPE:-Release}" bash scripts/build.sh "$@"
dir="${BUILD_DIR:-build}"
"$dir/raduga" --lint
bash scripts/android-check.sh
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" --timeout 600
