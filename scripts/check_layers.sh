#!/usr/bin/env bash
# Fails when an include crosses the layers: game code sees the platform only through its face
# (platform/Api.h), never the desktop backend, the player, SDL or Box2D; the platform never includes
# the game, the player, the desktop backend or SDL.
set -uo pipefail
shopt -s lastpipe  # the last command of a pipe runs here, so a finding can set bad
cd "$(dirname "$0")/.."
game="frame menus quiz painting rooms"
bad=0
includes() { grep -rnE '^[[:space:]]*#[[:space:]]*include' "$@" --include='*.h' --include='*.cpp'; }
flag() {  # include lines on stdin that break the rule named in $1
  local found
  found=$(cat)
  [ -z "$found" ] && return
  printf '%s\n' "$found" | sed "s|\$|   <- $1|" >&2
  bad=1
}

for m in $game; do
  includes "src/$m" | grep -E '"platform/' | grep -vE '"platform/Api\.h"' |
    flag "game code includes only platform/Api.h of the platform"
  includes "src/$m" | grep -E '"(desktop|app)/|[<"](SDL|box2d)' |
    flag "game code never includes the desktop backend, the player, SDL or Box2D"
done
includes src/platform | grep -E "\"($(echo "$game" | tr ' ' '|')|app|desktop)/|[<\"]SDL" |
  flag "the platform never includes the game, the player, the desktop backend or SDL"

[ $bad -eq 0 ] && echo "layers: every include stays in its layer"
exit $bad
