#!/usr/bin/env bash
# Fails when an include crosses the layers: game code sees the platform only through its face
# (platform/Api.h), never the player, SDL or Box2D; the area modules (menus, quiz, painting, rooms)
# are peers that include only the frame, the conventions layer and the face, never each other; the
# conventions include only the frame, the frame none of the game; the platform never includes the game,
# the player or SDL; and the folders inside the platform include only folders below them, in the order
# docs/DESIGN.md gives.
set -uo pipefail
shopt -s lastpipe  # the last command of a pipe runs here, so a finding can set bad
cd "$(dirname "$0")/.."
areas="menus quiz painting rooms"
game="frame conventions $areas"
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
  includes "src/$m" | grep -E '"(player|app)/|[<"](SDL|box2d)' |
    flag "game code never includes the player, SDL or Box2D"
done
for m in $areas; do
  includes "src/$m" | grep -E "\"($(echo "$areas" | tr ' ' '\n' | grep -vx "$m" | paste -sd'|'))/" |
    flag "$m includes no other area module, only frame/, conventions/ and the face"
done
includes src/conventions | grep -E "\"($(echo "$areas" | tr ' ' '|'))/" |
  flag "the conventions include only the frame and the face"
includes src/frame | grep -E "\"(conventions|$(echo "$areas" | tr ' ' '|'))/" |
  flag "the frame includes none of the game above it"
includes src/platform | grep -E "\"($(echo "$game" | tr ' ' '|')|app|player)/|[<\"]SDL" |
  flag "the platform never includes the game, the player or SDL"

# The folders inside src/platform from the top; a folder includes only folders of a lower rank.
declare -A rank=([scenario]=8 [runtime]=7 [scene]=6 [anim]=5 [input]=5 [tween]=5 [ui]=4 [physics]=4
                 [render]=3 [audio]=3 [script]=2 [time]=1 [services]=1 [core]=0)
includes src/platform | sed -nE 's|^(src/platform/([a-z]+)/[^:]*:[0-9]+):.*"platform/([a-z]+)/.*|\1 \2 \3|p' |
  while read -r where from to; do
    [ "$from" = "$to" ] && continue
    if [ -z "${rank[$from]:-}" ] || [ -z "${rank[$to]:-}" ]; then
      echo "$where: $from -> $to   <- a folder of src/platform missing from the order (scripts/check_layers.sh, docs/DESIGN.md)" >&2
      bad=1
    elif [ "${rank[$from]}" -le "${rank[$to]}" ]; then
      echo "$where: $from -> $to   <- $from includes only folders below it ($to is not)" >&2
      bad=1
    fi
  done
[ $bad -eq 0 ] && echo "layers: every include stays in its layer"
exit $bad
