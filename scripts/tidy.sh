#!/usr/bin/env bash
# clang-tidy with the committed .clang-tidy over the C++ files of src/ that this branch changed since
# it left main (TIDY_BASE), or over all of src/ with TIDY_ALL=1. Needs a configured build directory.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${BUILD_DIR:-build}"
if [ "${TIDY_ALL:-0}" = 1 ]; then
  files=$(git ls-files 'src/*.cpp')
else
  changed=$(bash scripts/changed.sh "${TIDY_BASE:-main}")
  # A changed header is checked through every source file that includes it.
  files=$(for f in $changed; do
    case $f in
      *.cpp) echo "$f" ;;
      *.h) grep -rlF --include='*.cpp' "\"${f#src/}\"" src || true ;;
    esac
  done | sort -u)
fi
[ -z "$files" ] && { echo "tidy: no C++ file of src/ changed"; exit 0; }
echo "tidy: $(echo "$files" | wc -l) files"
# shellcheck disable=SC2086
run-clang-tidy -quiet -p "$dir" -j "$(nproc)" $files >/tmp/raduga-tidy.$$ 2>&1 || status=$?
grep -E '(warning|error): ' /tmp/raduga-tidy.$$ | sort -u >&2 || true
rm -f /tmp/raduga-tidy.$$
exit "${status:-0}"
