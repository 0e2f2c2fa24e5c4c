#!/usr/bin/env bash
# The player's start against a bare SDL program's (bench/bare), both on SDL's software renderer in
# an X server of their own sized so the window is WxH: runs them alternately, then prints the
# medians of the first presented frame (ms after process start) and of peak memory at the first
# frame and at exit (after 3 s: the fade-in over, held sizes made exactly), with the player's figure
# over the bare one's.
# Usage: bench/start.sh BUILD_DIR [SCENE] [RUNS]   (a build with -DRADUGA_BENCH=ON; from the root)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: bench/start.sh BUILD_DIR [SCENE] [RUNS]}
scene=${2:-Main}
runs=${3:-5}
for exe in "$build/raduga" "$build/raduga_bare_start"; do
  [ -x "$exe" ] || { echo "start.sh: $exe is missing (build with -DRADUGA_BENCH=ON)" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "start.sh: xvfb-run is missing (scripts/deps.sh installs it)" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The player's window is 0.9 of the usable screen at 16:10: these screens make it exactly WxH.
for size in 1600x1000:1778x1112 2560x1600:2845x1778; do
  want=${size%%:*} x=${size##*:}
  for i in $(seq "$runs"); do
    for who in bare game; do
      if [ $who = bare ]; then cmd=("$build/raduga_bare_start")
      else cmd=("$build/raduga" --scene "$scene" --startup-stats --quit-after 3); fi
      SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
        xvfb-run -a -s "-screen 0 ${x}x24" "${cmd[@]}" >"$out/$who.$want.$i" 2>/dev/null ||
        { echo "start.sh: $who failed at $want" >&2; exit 1; }
    done
  done
  python3 - "$out" "$want" "$runs" "$scene" <<'PY'
import re, statistics, sys
out, want, runs, scene = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
def figures(who):
    first, peak, exit_ = [], [], []
    for i in range(1, runs + 1):
        t = open(f"{out}/{who}.{want}.{i}").read()
        m = re.search(r"first frame presented (\d+) ms after process start; peak memory ([\d.]+) MB", t)
        e = re.search(r"peak memory at exit ([\d.]+) MB", t)
        if not m or not e:
            sys.exit(f"start.sh: no start figures from {who} at {want}:\n{t}")
        first.append(float(m[1])); peak.append(float(m[2])); exit_.append(float(e[1]))
    return [statistics.median(v) for v in (first, peak, exit_)]
bare, game = figures("bare"), figures("game")
names = ("first frame ms", "peak MB at first frame", "peak MB at exit")
print(f"{want} {scene} (medians of {runs} alternating runs)")
for n, b, g in zip(names, bare, game):
    print(f"  {n:24s} bare {b:8.1f}  game {g:8.1f}  game/bare {g / b:5.2f}")
PY
done
