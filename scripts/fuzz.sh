#!/usr/bin/env bash
# Runs one libFuzzer target (scene, anim, svg, prefs, scenario, date, picture, progress, moreapps,
# options, prefvalues, android, ogg, wav, raster, mixer, font; or all) for SECONDS each,
# seeded from the shipped files, in the sanitizer build build-fuzz (clang). A finding stops the
# run with the failing input saved in build-fuzz/findings/ and a non-zero exit.
#   scripts/fuzz.sh scene 600      scripts/fuzz.sh all 5
set -euo pipefail
cd "$(dirname "$0")/.."
name="${1:?usage: scripts/fuzz.sh NAME|all SECONDS}"
secs="${2:?usage: scripts/fuzz.sh NAME|all SECONDS}"
[[ "$secs" =~ ^[0-9]+$ ]] || { echo "fuzz: SECONDS must be a whole number" >&2; exit 2; }
all=(scene anim svg prefs scenario date picture progress moreapps options prefvalues android ogg wav raster mixer font)
if [ "$name" = all ]; then targets=("${all[@]}"); else targets=("$name"); fi
for t in "${targets[@]}"; do
  [[ " ${all[*]} " == *" $t "* ]] || { echo "fuzz: no target $t (one of ${all[*]})" >&2; exit 2; }
done
jobs="${FUZZ_JOBS:-4}"
CXX=clang++-14 CC=clang-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRADUGA_FUZZ=ON -DRADUGA_SANITIZE=ON -DRADUGA_TESTS=OFF -DRADUGA_DESKTOP=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_all >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p build-fuzz/findings
seed() {  # the shipped files of each kind
  local dir="$work/seed-$1"
  mkdir -p "$dir"
  case "$1" in
    scene) cp assets/scenes/*.json assets/templates/*.json "$dir"/ ;;
    anim) find assets/anim -name '*.json' | head -200 | while read -r f; do cp "$f" "$dir/$(echo "$f" | tr / _)"; done ;;
    svg) find assets/art -name '*.svg' | head -100 | while read -r f; do head -c 2048 "$f" >"$dir/$(echo "$f" | tr / _)"; done ;;
    prefs) printf '{"musicOn": 1, "DataNajaliNet": "23.12.2026 10:00:00"}' >"$dir/a"
           printf '{"big": 3000000000, "f": 1.5, "b": true, "n": null}' >"$dir/b" ;;
    scenario) cp tests/scenarios/*.txt "$dir"/ ;;
    date) printf '2026-12-23T10:00:00' >"$dir/a"; printf '23.12.2026 10:00:00' >"$dir/b"
          printf '12/23/2026 10:00:00 AM' >"$dir/c"; printf '29.02.2024 00:00:00' >"$dir/d" ;;
    picture) python3 tools/moreapps/sample.py "$work/sample" 8 >/dev/null && cp "$work"/sample/icon_*.png "$dir"/
             printf 'P5\n1 1\n65535\n\377\377' >"$dir/pnm" ;;
    progress) printf '{"version": 1, "colors": {"Krasni": [{"right": true, "seconds": 1.5, "date": "2026-12-23T10:00:00"}, {"right": false, "seconds": 0, "date": "9999-12-31T23:59:59"}], "Sini": []}}' >"$dir/a"
              printf '{"version": 2, "colors": {}}' >"$dir/b" ;;
    moreapps) python3 tools/moreapps/sample.py "$work/sample" 8 >/dev/null && cp "$work/sample/MoreAppsLumirka.json" "$dir/a"
              printf '{"Version": 3, "AppsList-Android": [{"AppTitle": "Игра", "AppDescription": "о цветах", "IconUrl": "https://example.com/i.png", "Id": "com.example.game"}]}' >"$dir/b" ;;
    options) printf -- '--headless\0--scene\0Main\0--dt\0.02\0--screen\01600x1000' >"$dir/a"
             printf -- '--quit-after\0003.5\0--data-dir\0/tmp/x\0--seed\00018' >"$dir/b"
             printf -- '--headless\0--now\0002026-12-23T10:00:00\0--trace\0-\0--culture\0en-US' >"$dir/c" ;;
    prefvalues) printf '{"volumeMusic": 0.5, "volumeVoice": 2, "volumeEffects": -1e400, "musicOn": 0}' >"$dir/a"
                printf '{"DataNajaliPozje": "23.12.2026 10:00:00", "NajaliPozje": 1, "UjeOcenili": 3000000000}' >"$dir/b" ;;
    android) printf 'scenes/Main.json\nart/a b.svg\r\n# note\n\0{}' >"$dir/a"; printf 'Красный ✓ \360\237\216\250' >"$dir/b" ;;
    ogg) cp tests/assets/audio/*.ogg "$dir"/ ;;
    font) # the shipped faces cut to the glyphs the target draws (whole, they pass the length limit)
          for f in assets/fonts/*.ttf; do
            /usr/bin/python3 -m fontTools.subset "$f" --text="Красный Жёлтый ✓ 3A" --output-file="$dir/$(basename "$f")"
          done ;;
    raster) find assets/art -name '*.svg' -size -64k | head -100 | while read -r f; do cp "$f" "$dir/$(echo "$f" | tr / _)"; done
            python3 tools/moreapps/sample.py "$work/sample" 8 >/dev/null && cp "$work"/sample/icon_0.png "$dir"/ ;;
    mixer) cp tests/assets/audio/*.ogg "$dir"/ ;;
    wav) sox -n -r 22050 -b 16 -c 2 "$dir/a.wav" synth 0.05 sine 440
         sox -n -r 44100 -b 16 -c 1 "$dir/b.wav" synth 0.02 sine 220 ;;
  esac
  echo "$dir"
}
for t in "${targets[@]}"; do
  corpus="$work/corpus-$t"
  mkdir -p "$corpus"
  log="$work/$t.log"
  # The target's scratch folder lives in the run's own: a finding ends it before it can clean up.
  mkdir -p "$work/tmp-$t"
  # SDL_image is built without frame pointers: only the slow unwinder sees its frames, which the
  # suppression of its leak names.
  asan=detect_leaks=1
  [ "$t" = raster ] && asan+=:fast_unwind_on_malloc=0
  set +e
  TMPDIR="$work/tmp-$t" ASAN_OPTIONS="$asan" LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz/fuzz_$t" "$corpus" "$(seed "$t")" -max_total_time="$secs" -timeout=20 -rss_limit_mb=2048 \
    -max_len=65536 -artifact_prefix="build-fuzz/findings/$t-" -print_final_stats=1 >"$log" 2>&1
  rc=$?
  set -e
  execs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)"
  if [ "$rc" -ne 0 ]; then
    tail -n 40 "$log" >&2
    echo "fuzz: $t FOUND A FAULT after $execs executions (input in build-fuzz/findings/)" >&2
    exit 1
  fi
  cov="$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*' || echo 0)"
  echo "fuzz: $t: $execs executions in ${secs}s, coverage $cov edges, no findings"
done
