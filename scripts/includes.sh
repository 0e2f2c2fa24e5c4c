#!/usr/bin/env bash
# Unused includes: include-what-you-use over the C++ files of src/ that this branch changed since it
# left main (INCLUDES_BASE), or over all of src/ with INCLUDES_ALL=1; fails on every include it would
# remove. Its other advice (includes to add, forward declarations) is left to judgement. The face
# exports the platform headers game code reaches through it (IWYU pragmas in platform/Api.h); the
# umbrella headers of SDL, Box2D and JSON stand for their parts (.iwyu.imp). Needs a configured build.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${BUILD_DIR:-build}"
command -v iwyu_tool >/dev/null || { echo "includes: iwyu_tool not found (scripts/deps.sh test installs it)" >&2; exit 1; }
if [ "${INCLUDES_ALL:-0}" = 1 ]; then
  files=$(git ls-files 'src/*.cpp')
else
  changed=$(bash scripts/changed.sh "${INCLUDES_BASE:-main}")
  # A header is checked with the source file of its own name.
  files=$(for f in $changed; do
    c="${f%.h}"
    c="${c%.cpp}.cpp"
    if [ -f "$c" ]; then echo "$c"; fi
  done | sort -u)
fi
[ -z "$files" ] && { echo "includes: no C++ file of src/ changed"; exit 0; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# shellcheck disable=SC2086
iwyu_tool -p "$dir" -j "$(nproc)" $files -- -Xiwyu --no_fwd_decls -Xiwyu --mapping_file="$PWD/.iwyu.imp" \
  >"$out" 2>&1 || true
# "F should remove these lines:" then "- #include X  // lines N-N" rows until a blank line.
report=$(awk -v root="$PWD/" '
  / should remove these lines:$/ { f = $1; sub(root, "", f); next }
  /^- #include / && f != "" { sub(/^- /, ""); print f ": unused " $0; next }
  /^$/ { f = "" }
  / error: / { print; bad = 1 }' "$out")
if [ -n "$report" ]; then
  echo "$report" >&2
  exit 1
fi
echo "includes: $(echo "$files" | wc -l) files, no unused include"
