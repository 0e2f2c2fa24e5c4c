#!/usr/bin/env bash
# Seeded random play of every scene under AddressSanitizer and UBSan, EVENTS events per scene,
# invariants checked after each:   scripts/monkey.sh 20000 [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
events="${1:?usage: scripts/monkey.sh EVENTS [SEED]}"
seed="${2:-1}"
BUILD_DIR=build-asan BUILD_TYPE=Debug BUILD_TARGET=raduga_monkey bash scripts/build.sh -DRADUGA_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 build-asan/raduga_monkey assets "$events" "$seed"
