#!/usr/bin/env bash
# The C++ files of src/ this branch changed since it left the base (the first argument, main by
# default); on the base itself, what its last commit changed. Shared by the tidy and include checks.
set -euo pipefail
cd "$(dirname "$0")/.."
base=$(git merge-base HEAD "${1:-main}" 2>/dev/null || git rev-parse HEAD~1)
[ "$base" = "$(git rev-parse HEAD)" ] && base=$(git rev-parse HEAD~1)
git diff --name-only --diff-filter=d "$base" -- 'src/*.cpp' 'src/*.h'
