#!/usr/bin/env bash
# Serves a sample more-games descriptor and icons on loopback and starts the game pointed at it,
# to see the page "ourgames" fill. The game is built once into build-moreapps with the address
# as its build setting.
#
#   tools/moreapps/serve_sample.sh               the game in a window, at the page (your own data folder)
#   tools/moreapps/serve_sample.sh --shot F.png  headless, a fresh data folder, a screenshot of the filled page
set -euo pipefail
cd "$(dirname "$0")/../.."
PORT=${PORT:-8765}
BUILD=${BUILD:-build-moreapps}
work=$(mktemp -d)
server=""
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

python3 tools/moreapps/sample.py "$work/site" "$PORT"
python3 -m http.server "$PORT" --bind 127.0.0.1 --directory "$work/site" >"$work/server.log" 2>&1 &
server=$!

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRADUGA_TESTS=OFF \
  -DRADUGA_MORE_APPS_URL="http://127.0.0.1:$PORT/MoreAppsLumirka.json" >/dev/null
cmake --build "$BUILD" -j4 --target raduga

if [ "${1:-}" = "--shot" ]; then
  shot=$(realpath -m "${2:?--shot needs a file}")
  mkdir -p "$work/data"
  # Headless time runs faster than the clock on the wall: the first visit downloads and saves the
  # list (a long wait in game time), the second shows the saved list at once.
  printf 'wait 600\n' >"$work/fetch.txt"
  printf 'wait 1.5\nscreenshot %s\n' "$shot" >"$work/show.txt"
  "$BUILD/raduga" --headless --scene ourgames --data-dir "$work/data" --run "$work/fetch.txt"
  xvfb-run -a "$BUILD/raduga" --headless --scene ourgames --data-dir "$work/data" --run "$work/show.txt"
  ls "$work/data"
  echo "page: $shot"
else
  "$BUILD/raduga" --scene ourgames
fi
