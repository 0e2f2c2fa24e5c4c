#!/usr/bin/env bash
# Fails when a C++ file of src/, tests/ or bench/ differs from what the committed .clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck disable=SC2046
clang-format --dry-run --Werror $(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
echo "format: clean"
