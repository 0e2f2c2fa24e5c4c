#!/usr/bin/env bash
# The browser build's check, one step for CI: installs what it needs (scripts/deps.sh web-test),
# builds the page (scripts/web.sh: the libraries come from its cache after the first run), makes
# the desktop binary if BUILD_DIR (default build/) lacks one, and plays the page in headless
# Chromium (tests/web/browser_test.py; options after the command go to it, e.g. --shots DIR).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}
"$ROOT/scripts/deps.sh" web-test
"$ROOT/scripts/web.sh"
if [ ! -x "$BUILD/raduga" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$BUILD" --target raduga -j"${RADUGA_WEB_JOBS:-$(nproc)}"
fi
exec /usr/bin/python3 "$ROOT/tests/web/browser_test.py" "${RADUGA_WEB_OUT:-$ROOT/build-web}" "$BUILD/raduga" "$@"
