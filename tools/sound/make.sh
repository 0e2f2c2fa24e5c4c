#!/usr/bin/env bash
# Sound effects and the background tune of the game, synthesised with sox:
# nothing is recorded or downloaded.
#
# Re-run everything:      tools/sound/make.sh
# Only some sounds:       tools/sound/make.sh pop ding fon
#
# Effects go to assets/audio/sfx/<name>.ogg, the menu tune "fon" to
# assets/audio/music/fon.ogg. All are mono 22050 Hz Ogg Vorbis, set by their
# loudness (RMS) against the voice lines, below. Noise comes from sox's seeded generator (-R) and each file gets
# a fixed Ogg serial, so a re-run gives the same bytes and leaves git clean.
# sox, its format libraries and oggenc are installed from Debian's packages
# when missing.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
sfx="$root/assets/audio/sfx"
music="$root/assets/audio/music"

# shellcheck source=tools/packages.sh
. "$root/tools/packages.sh"

need_packages sox libsox-fmt-all vorbis-tools

mkdir -p "$sfx" "$music"
tmp=$(mktemp -d)
if [ -n "${KEEP_TMP:-}" ]; then
    echo "working files in $tmp"
else
    trap 'rm -rf "$tmp"' EXIT
fi

RATE=44100 # working rate; files are written at 22050

# Loudness against the voice lines, whose median RMS is about -20 dB (tools/voice
# normalises each to a -3 dBFS peak). The menu tune plays at the music player's
# volume 0.6 (-4.4 dB) and must sit about 10 dB under the voice: -26 dB in the
# file. A wrong answer is a soft boop at least 10 dB under the voice. Every other
# effect is set to the voice's own level (the suite allows 6 dB either way).
MUSIC_RMS=-26
ERROR_RMS=-32
EFFECT_RMS=-20
# A fade at both ends of every clip, so that none starts or stops on a step, and
# a little silence beyond it, which keeps the encoder's pre-echo of a sharp start
# off the first sample. A loop gets neither (it would stutter): it is cut at zero
# crossings instead (finish_loop).
EDGE=(fade q 0.004 -0 0.004 pad 0.01 0.01)

# ---------------------------------------------------------------- helpers

# Working files are 32-bit float so that nothing is lost before the final
# normalisation; -G lets sox lower the gain wherever an effect would clip.
# sox refuses -G on chains with tremolo or overdrive, which manage their
# own level, so those run without it.
W=(-e floating-point -b 32)

guard() {
    GUARD=(-G)
    local a
    for a in "$@"; do case $a in tremolo | overdrive) GUARD=() ;; esac; done
    return 0
}

# gen OUT synth ... [EFFECT ...]: synthesise from nothing into a mono working
# file. synth writes at full scale, so 6 dB of headroom go in before the first
# effect that follows it (filters ring above their input).
gen() {
    local out=$1
    shift
    guard "$@"
    local args=() a done=
    for a in "$@"; do
        if [ -z "$done" ] && [ ${#args[@]} -gt 0 ]; then
            case $a in
            bandpass | highpass | lowpass | equalizer | fade | tremolo | overdrive | pad | remix | reverb)
                args+=(gain -6)
                done=1
                ;;
            esac
        fi
        args+=("$a")
    done
    sox -R "${GUARD[@]}" -r "$RATE" -c 1 -n "${W[@]}" "$tmp/$out.wav" "${args[@]}"
}

# mix OUT [VOLUME FILE]...: mix working files, each with its own volume.
# The volumes are divided by the number of files so that the sum cannot clip.
mix() {
    local out=$1
    shift
    local n=$(($# / 2)) args=()
    while [ $# -gt 0 ]; do
        args+=(-v "$(awk -v v="$1" -v n="$n" 'BEGIN{printf "%.5f", v/n}')" "$tmp/$2.wav")
        shift 2
    done
    sox -R -m "${args[@]}" "${W[@]}" "$tmp/$out.wav.new.wav"
    mv "$tmp/$out.wav.new.wav" "$tmp/$out.wav"
}

# cat_ OUT FILE...: play working files one after another.
cat_() {
    local out=$1
    shift
    local args=()
    for f in "$@"; do args+=("$tmp/$f.wav"); done
    sox -R "${args[@]}" "${W[@]}" "$tmp/$out.wav.new.wav"
    mv "$tmp/$out.wav.new.wav" "$tmp/$out.wav"
}

# fx OUT IN SOX-EFFECTS...: run effects over a working file.
fx() {
    local out=$1 in=$2
    shift 2
    guard "$@"
    sox -R "${GUARD[@]}" "$tmp/$in.wav" "${W[@]}" "$tmp/$out.wav.new.wav" "$@"
    mv "$tmp/$out.wav.new.wav" "$tmp/$out.wav"
}

# rest OUT SECONDS: silence.
rest() { gen "$1" trim 0 "$2"; }

serial_of() { printf '%s' "$1" | cksum | cut -d' ' -f1; }

# finish_rms DIR NAME IN RMS_DB [QUALITY]: set the loudness (RMS over the
# clip) for a sound heard against the voice, keeping the peak under -1 dBFS;
# fade the ends, encode and report. A sound too spiky to reach the level
# under that peak is first evened out by a fast compressor.
finish_rms() {
    local dir=$1 name=$2 in=$3 target=$4 q=${5:-3} lvl=$tmp/$2.level.wav
    local pass
    sox -R "$tmp/$in.wav" "${W[@]}" -r 22050 -c 1 "$lvl" gain -n -3 "${EDGE[@]}"
    for pass in first second; do # at most twice: a compressor evens out most of a sound's spikes at once
        [ "$(crest_room "$lvl" "$target")" = short ] || break
        sox -R "$lvl" "$lvl.even.wav" compand 0.001,0.08 -60,-60,-30,-22,0,-12 0 -90 0.001 \
            gain -n -3
        mv "$lvl.even.wav" "$lvl"
        echo "$name: evened out ($pass pass) to reach $target dB" >&2
    done
    sox -R "$lvl" -b 16 "$tmp/$name.final.wav" gain "$(level_gain "$lvl" "$target")"
    oggenc -Q -q "$q" --serial "$(serial_of "$name")" -o "$dir/$name.ogg" "$tmp/$name.final.wav"
    printf '%-14s %6.2f s %7d bytes  RMS %s dB\n' "$name" "$(soxi -D "$dir/$name.ogg")" "$(stat -c %s "$dir/$name.ogg")" \
        "$(sox "$dir/$name.ogg" -n stats 2>&1 | awk '/RMS lev dB/{print $4}')"
}

# level_gain FILE RMS_DB: the gain that brings FILE to RMS_DB, or as near as its peak
# allows under -1 dBFS.
level_gain() {
    sox "$1" -n stats 2>&1 | awk -v t="$2" '/RMS lev dB/{r=$4} /Pk lev dB/{p=$4} END{g=t-r; if (p+g > -1) g=-1-p; printf "%.2f", g}'
}

# crest_room FILE RMS_DB: "short" when FILE's peak would pass -1 dBFS before its RMS came
# within 3 dB of RMS_DB.
crest_room() {
    sox "$1" -n stats 2>&1 | awk -v t="$2" '/RMS lev dB/{r=$4} /Pk lev dB/{p=$4} END{print (p + (t - 3 - r) > -1) ? "short" : "room"}'
}

# finish DIR NAME IN [QUALITY]: an effect at the voice's level (EFFECT_RMS).
finish() { finish_rms "$1" "$2" "$3" "$EFFECT_RMS" "${4:-3}"; }

# finish_loop DIR NAME IN [QUALITY]: a sound played on a loop is cut where it
# rises through zero at both ends, so that its last sample runs on into its first;
# then levelled like any effect (without the fades at its ends).
finish_loop() {
    local dir=$1 name=$2 in=$3 cut
    cut=$(sox "$tmp/$in.wav" -t dat - | awk '!/^;/{x=$2; if (n > 0 && p <= 0 && x >= 0) { if (!a) a=n; b=n } p=x; n++}
        END{if (!a || b <= a) exit 1; printf "%ds %ds", a, b - a}')
    # shellcheck disable=SC2086 # two words: start and length in samples
    sox -R "$tmp/$in.wav" "${W[@]}" "$tmp/$in.cut.wav" trim $cut
    local EDGE=()
    finish "$dir" "$name" "$in.cut" "${4:-3}"
}

# Seeded pseudo-random numbers for scattered events (claps, crackles):
# rnd MAX sets R to an integer in [0, MAX). It runs in the current shell
# (never as $(rnd ...)) so that the seed advances.
seed=1
R=0
rnd() {
    seed=$(((seed * 1103515245 + 12345) % 2147483648))
    R=$(((seed / 65536) % $1))
}

# swept_noise OUT SECONDS FROM_HZ TO_HZ COLOUR [SEGMENTS]: noise through a
# band-pass filter whose centre glides from FROM_HZ to TO_HZ, built by
# overlapping half-sine windowed segments.
swept_noise() {
    local out=$1 dur=$2 f0=$3 f1=$4 colour=$5 n=${6:-8}
    local parts=() i
    local seg step
    step=$(awk -v d="$dur" -v n="$n" 'BEGIN{printf "%.4f", d/(n+1)}')
    seg=$(awk -v s="$step" 'BEGIN{printf "%.4f", 2*s}')
    for ((i = 0; i < n; i++)); do
        local f start
        f=$(awk -v a="$f0" -v b="$f1" -v i="$i" -v n="$n" 'BEGIN{printf "%d", a*exp(log(b/a)*i/(n-1))}')
        start=$(awk -v s="$step" -v i="$i" 'BEGIN{printf "%.4f", s*i}')
        gen "${out}_s$i" synth "$seg" "$colour" bandpass "$f" 1.2q fade h "$step" -0 "$step" pad "$start"
        parts+=(1 "${out}_s$i")
    done
    mix "$out" "${parts[@]}"
}

# ---------------------------------------------------------------- effects

make_tap() {
    gen a synth 0.05 sine 1800/900 fade l 0.001 -0 0.045
    gen b synth 0.012 whitenoise highpass 3000 fade l 0 -0 0.011
    mix tap 1 a 0.3 b
    finish "$sfx" tap tap
}

make_lift() { # a piece leaves the floor under a finger: a soft, short rising "fwip", never a click
    gen a synth 0.14 sine 260/520 fade h 0.02 -0 0.09
    gen b synth 0.14 pinknoise bandpass 1400 0.8q fade h 0.03 -0 0.1
    mix lift 1 a 0.25 b
    fx lift lift lowpass 2500
    finish_rms "$sfx" lift lift -24  # soft: it comes with every pick-up
}

make_pop() { # a balloon bursts
    gen a synth 0.12 whitenoise lowpass 3000 fade l 0.001 -0 0.11
    gen b synth 0.10 sine 700/120 fade l 0.001 -0 0.09
    mix pop 1 a 0.8 b
    finish "$sfx" pop pop
}

make_pop_in() { # a balloon appears: a soft rising "bloop"
    gen a synth 0.16 sine 330/1100 fade q 0.01 -0 0.08
    gen b synth 0.16 triangle 660/2200 fade q 0.01 -0 0.08
    mix pop_in 1 a 0.15 b
    finish "$sfx" pop_in pop_in
}

make_error() { # a wrong answer: one low, soft "boop" that slides down, never a buzzer
    gen boop synth 0.32 sine 330/220 fade h 0.03 -0 0.2
    gen oct synth 0.32 sine 660/440 fade h 0.03 -0 0.16
    mix error 1 boop 0.18 oct
    fx error error lowpass 1200
    finish_rms "$sfx" error error "$ERROR_RMS"
}

make_whoosh() {
    swept_noise whoosh 0.45 350 2200 pinknoise 10
    fx whoosh whoosh fade q 0.12 -0 0.2
    finish "$sfx" whoosh whoosh
}

make_applause() {
    local parts=() i t f len a b
    seed=7
    for ((i = 0; i < 160; i++)); do
        # denser at the start, thinning out towards the end
        rnd 1000; a=$R
        rnd 1000; b=$R
        t=$(awk -v r="$a" -v s="$b" 'BEGIN{printf "%.3f", 2.0*(r/1000)*(0.4+0.6*s/1000)}')
        rnd 1600; f=$((900 + R))
        rnd 25; len=0.0$((20 + R))
        gen "c$i" synth "$len" whitenoise bandpass "$f" 1.5q fade l 0.001 -0 "$len" pad "$t"
        rnd 6; parts+=(0.$((4 + R)) "c$i")
    done
    mix applause "${parts[@]}"
    # (a fade in the same run as reverb miscounts the length, hence two runs)
    fx applause applause highpass 300 reverb 30 50 40
    fx applause applause fade t 0 -0 0.8
    finish "$sfx" applause applause
}

make_firework() {
    # a rising whistle, a soft boom, then crackles fading away
    gen w synth 0.5 sine 900/2200 tremolo 18 15 fade q 0.05 -0 0.05
    gen boom1 synth 0.5 brownnoise lowpass 500 fade l 0.002 -0 0.48
    gen boom2 synth 0.4 sine 90/45 fade l 0.002 -0 0.38
    mix boom 1 boom1 0.7 boom2
    fx boom boom pad 0.5
    local parts=(0.35 w 1 boom) i t len
    seed=11
    for ((i = 0; i < 45; i++)); do
        rnd 1000
        t=$(awk -v r="$R" 'BEGIN{printf "%.3f", 0.62 + 1.1*(r/1000)*(r/1000)}')
        rnd 6; len=0.00$((4 + R))
        gen "k$i" synth "$len" whitenoise highpass 1800 fade l 0 -0 "$len" pad "$t"
        rnd 7; parts+=(0.$((2 + R)) "k$i")
    done
    mix firework "${parts[@]}"
    fx firework firework reverb 40 50 60
    fx firework firework fade t 0 -0 0.5
    finish "$sfx" firework firework
}

make_brush() { # a soft paint swish
    swept_noise brush 0.5 1400 3200 pinknoise 8
    fx brush brush lowpass 6000 fade q 0.15 -0 0.25
    finish "$sfx" brush brush
}

make_marker() { # a felt pen drawing: quick strokes up and down, about as long as the car takes to trace (4 s)
    local parts=() i
    for ((i = 0; i < 15; i++)); do
        if ((i % 2 == 0)); then
            swept_noise "m$i" 0.24 2600 4200 pinknoise 4
        else
            swept_noise "m$i" 0.2 4000 2400 pinknoise 4
        fi
        fx "m$i" "m$i" fade q 0.03 -0 0.06 pad 0 0.05
        parts+=("m$i")
    done
    cat_ marker "${parts[@]}"
    fx marker marker lowpass 7000 highpass 900 fade q 0 -0 0.4
    finish "$sfx" marker marker
}

make_door_open() { # a short creak after the latch
    gen latch synth 0.03 whitenoise bandpass 2500 2q fade l 0 -0 0.03
    gen creak synth 0.8 square 38/62 0 0 8 bandpass 950 1.5q equalizer 1900 1q 6 tremolo 5 30 fade q 0.08 -0 0.3
    fx creak creak pad 0.06
    mix door_open 0.8 latch 1 creak
    finish "$sfx" door_open door_open
}

make_door_close() { # a soft thump and a latch click
    gen t1 synth 0.3 sine 95/50 fade l 0.002 -0 0.28
    gen t2 synth 0.2 brownnoise lowpass 600 fade l 0.002 -0 0.19
    gen latch synth 0.025 whitenoise bandpass 3000 2q fade l 0 -0 0.025 pad 0.07
    mix door_close 1 t1 0.8 t2 0.5 latch
    finish "$sfx" door_close door_close
}

make_munch() { # chewing: six soft crunchy bites, as long as a gnome chews a cookie (1.6 s)
    local parts=() i
    for ((i = 0; i < 6; i++)); do
        gen "m$i" synth 0.16 brownnoise lowpass $((900 + 150 * i)) fade q 0.02 -0 0.12 pad "$(awk -v i="$i" 'BEGIN{printf "%.2f", 0.26*i}')"
        gen "n$i" synth 0.1 whitenoise bandpass 1800 1q tremolo 45 80 fade l 0.005 -0 0.09 pad "$(awk -v i="$i" 'BEGIN{printf "%.2f", 0.26*i + 0.01}')"
        parts+=(1 "m$i" 0.35 "n$i")
    done
    mix munch "${parts[@]}"
    fx munch munch pad 0 0.08
    finish "$sfx" munch munch
}

make_crunch() { # a cookie breaks
    local parts=() i t f len
    seed=23
    gen low synth 0.08 brownnoise lowpass 700 fade l 0.001 -0 0.075
    parts+=(1 low)
    for ((i = 0; i < 28; i++)); do
        rnd 1000
        t=$(awk -v r="$R" 'BEGIN{printf "%.3f", 0.3*(r/1000)}')
        rnd 12; len=0.0$((10 + R))
        rnd 3000; f=$((1800 + R))
        gen "g$i" synth "$len" whitenoise bandpass "$f" 1.5q fade l 0 -0 "$len" pad "$t"
        rnd 6; parts+=(0.$((3 + R)) "g$i")
    done
    mix crunch "${parts[@]}"
    fx crunch crunch pad 0 0.05
    finish "$sfx" crunch crunch
}

make_parrot() { # "rraa-rraa"
    gen s1 synth 0.22 sawtooth 1050/1750 tremolo 55 60 fade q 0.01 -0 0.08
    gen s2 synth 0.30 sawtooth 1700/950 tremolo 55 60 fade q 0.01 -0 0.15
    rest r 0.12
    cat_ parrot s1 s2 r s1 s2
    fx parrot parrot bandpass 1800 0.9q overdrive 6 lowpass 5000
    finish "$sfx" parrot parrot
}

make_toaster() { # the spring lets go, the toast pops up, ding
    gen click synth 0.02 whitenoise bandpass 2200 2q fade l 0 -0 0.02
    gen spring synth 0.18 sine 300/650 tremolo 30 40 fade l 0.002 -0 0.17
    fx spring spring pad 0.02
    gen d1 synth 3 sine 2093 fade l 0.002 -0 3 trim 0 1.0 fade t 0 -0 0.3
    gen d2 synth 1.0 sine 5272 fade l 0.002 -0 1.0
    mix ding 1 d1 0.2 d2
    fx ding ding pad 0.22
    mix toaster 0.7 click 0.6 spring 0.6 ding
    finish "$sfx" toaster toaster
}

make_candle_blow() { # "fff": breath on the flame
    swept_noise blow 0.6 900 500 pinknoise 6
    fx blow blow lowpass 2500 fade q 0.05 -0 0.35
    finish "$sfx" candle_blow blow
}

make_candle_light() { # a match strikes and the flame takes
    gen strike synth 0.08 whitenoise bandpass 3000 1q fade l 0.002 -0 0.07
    swept_noise flame 0.5 400 1200 brownnoise 6
    fx flame flame fade q 0.1 -0 0.3 pad 0.05
    mix candle_light 0.6 strike 1 flame
    finish "$sfx" candle_light candle_light
}

make_giggle() { # a gnome's "hee-hee-hee"
    local parts=() i f0 f1 t
    for ((i = 0; i < 5; i++)); do
        f0=$((620 - 35 * i))
        f1=$((560 - 35 * i))
        t=$(awk -v i="$i" 'BEGIN{printf "%.3f", 0.15*i}')
        gen "h$i" synth 0.03 pinknoise highpass 1500 fade q 0.005 -0 0.02 pad "$t"
        gen "v$i" synth 0.1 sawtooth "$f0/$f1" tremolo 28 30 bandpass 2400 3q fade q 0.01 -0 0.05 pad "$(awk -v t="$t" 'BEGIN{printf "%.3f", t+0.025}')"
        gen "w$i" synth 0.1 sine "$f0/$f1" fade q 0.01 -0 0.05 pad "$(awk -v t="$t" 'BEGIN{printf "%.3f", t+0.025}')"
        parts+=(0.3 "h$i" 1 "v$i" 0.5 "w$i")
    done
    mix giggle "${parts[@]}"
    finish "$sfx" giggle giggle
}

make_slurp() { # a sip of hot tea
    swept_noise slurp 0.7 350 2600 pinknoise 10
    fx slurp slurp tremolo 22 60 fade q 0.05 -0 0.15
    finish "$sfx" slurp slurp
}

make_page() { # a page turns
    swept_noise page 0.3 3500 1400 whitenoise 6
    fx page page highpass 700 fade q 0.08 -0 0.12
    gen flap synth 0.03 brownnoise lowpass 900 fade l 0 -0 0.03 pad 0.27
    mix page 1 page 0.5 flap
    finish "$sfx" page page
}

make_ding() { # success: a bright two-note bell
    # partials at the ratios of a small bell, the upper ones dying faster
    gen a1 synth 3 sine 1318.5 fade l 0.002 -0 3 trim 0 0.9 fade t 0 -0 0.3
    gen a2 synth 0.9 sine 3639 fade l 0.002 -0 0.9
    gen b1 synth 3.5 sine 1975.5 fade l 0.002 -0 3.5 trim 0 1.1 fade t 0 -0 0.4
    gen b2 synth 1.1 sine 5452 fade l 0.002 -0 1.1
    fx b1 b1 pad 0.12
    fx b2 b2 pad 0.12
    mix ding 0.8 a1 0.12 a2 1 b1 0.12 b2
    finish "$sfx" ding ding
}

make_chirik() { # a bird goes into its house: "chirik-chirik", two quick rising chirps
    gen a synth 0.09 sine 2400/3600 fade q 0.005 -0 0.03
    gen b synth 0.12 sine 2600/4200 fade q 0.005 -0 0.05
    rest r 0.06
    cat_ chirik a r b r a r b
    finish "$sfx" chirik chirik
}

make_bark() { # "woof woof" of a small friendly dog
    gen up synth 0.04 sawtooth 300/470 fade q 0.01 -0 0
    gen down synth 0.12 sawtooth 470/230 fade t 0 -0 0.1
    cat_ woof up down
    gen breath synth 0.16 pinknoise bandpass 1200 1q fade l 0.005 -0 0.15
    mix woof 1 woof 0.3 breath
    fx woof woof bandpass 800 0.8q overdrive 8 lowpass 3500
    rest r 0.14
    cat_ bark woof r woof
    finish "$sfx" bark bark
}

# ---------------------------------------------------------------- music

# semis NOTE: semitones from A4 (C4 = -9); "r" is a rest.
semis() {
    local n=$1 l o b
    l=${n:0:1}
    o=${n: -1}
    case $l in C) b=-9 ;; D) b=-7 ;; E) b=-5 ;; F) b=-4 ;; G) b=-2 ;; A) b=0 ;; B) b=2 ;; esac
    case $n in ?#?) b=$((b + 1)) ;; ?b?) b=$((b - 1)) ;; esac
    echo $((b + 12 * (o - 4)))
}

EIGHTH=0.25 # 120 beats a minute; a bar of 4/4 is 2 s

# voice OUT INSTRUMENT "NOTE:EIGHTHS ...": render one line of notes.
voice() {
    local out=$1 instr=$2 line=$3
    local parts=() k=0 tok note len d s chord=()
    for tok in $line; do
        note=${tok%%:*}
        len=${tok##*:}
        d=$(awk -v l="$len" -v e="$EIGHTH" 'BEGIN{printf "%.4f", l*e}')
        k=$((k + 1))
        if [ "$note" = r ]; then
            rest "${out}_$k" "$d"
        else
            case $instr in
            bell) # melody: a soft mallet, fundamental with a quiet partial two
                # octaves up, dying away at about 33 dB a second and cut at
                # the end of its note
                s=$(semis "$note")
                sox -R -r "$RATE" -c 2 -n -c 1 "${W[@]}" "$tmp/${out}_$k.wav" \
                    synth 3 sine "%$s" sine "%$((s + 24))" \
                    remix 1v0.85,2v0.12 fade l 0.004 -0 3 trim 0 "$d" fade t 0 -0 0.03
                ;;
            bass)
                s=$(semis "$note")
                gen "${out}_$k" synth "$d" triangle "%$s" fade q 0.01 -0 "$(awk -v d="$d" 'BEGIN{print d*0.8}')"
                ;;
            violin) # a bowed string: bright saw, slow bow in and out, a little tremble
                s=$(semis "$note")
                gen "${out}_$k" synth "$d" sawtooth "%$s" \
                    lowpass 2600 tremolo 6 18 fade h 0.06 -0 "$(awk -v d="$d" 'BEGIN{print d*0.35}')"
                ;;
            sax) # a reed: hollow square through a throat-like band, breathy at the start
                s=$(semis "$note")
                gen "${out}_$k" synth "$d" square "%$s" bandpass 900 0.9q overdrive 6 lowpass 3200 \
                    fade q 0.03 -0 "$(awk -v d="$d" 'BEGIN{print d*0.3}')"
                ;;
            chord) # notes joined with '+', e.g. C4+E4+G4
                local tones=() m
                IFS=+ read -ra tones <<<"$note"
                chord=()
                for m in "${tones[@]}"; do chord+=(sine "%$(semis "$m")"); done
                sox -R -r "$RATE" -c "${#tones[@]}" -n -c 1 "${W[@]}" "$tmp/${out}_$k.wav" \
                    synth "$d" "${chord[@]}" remix - fade q 0.01 -0 "$(awk -v d="$d" 'BEGIN{print d*0.9}')"
                ;;
            esac
        fi
        parts+=("${out}_$k")
    done
    cat_ "$out" "${parts[@]}"
}

make_fon() {
    # Sixteen bars in C major (32 s). The tune comes home to C in the last
    # bar and breathes while bass and chords keep the beat, ending on G so
    # that the loop falls straight back into the first bar.
    local melody="
        C5:2 E5:2 G5:2 E5:2   A5:2 G5:2 E5:4
        F5:2 A5:2 G5:2 F5:2   E5:2 D5:2 D5:4
        C5:2 E5:2 G5:2 C6:2   A5:1 B5:1 A5:2 G5:4
        F5:2 E5:2 D5:2 B4:2   C5:6 r:2
        A5:2 A5:2 G5:2 F5:2   G5:2 E5:2 C5:4
        A5:2 F5:2 G5:2 D5:2   E5:2 G5:2 C6:4
        C6:2 A5:2 A5:2 F5:2   G5:2 F5:2 E5:2 D5:2
        E5:2 G5:2 D5:2 B4:2   C5:4 r:4"
    # roots on beats one and three
    local bass="
        C3:4 G2:4  A2:4 E3:4  F2:4 C3:4  G2:4 D3:4
        C3:4 G2:4  A2:4 E3:4  D3:4 G2:4  C3:4 G2:4
        F2:4 C3:4  C3:4 G2:4  F2:4 G2:4  C3:4 G2:4
        A2:4 F2:4  G2:4 D3:4  C3:4 G2:4  C3:4 G2:4"
    # soft chords on beats two and four
    local C=C4+E4+G4 Am=A3+C4+E4 F=A3+C4+F4 G=G3+B3+D4 Dm=A3+D4+F4
    local chords="
        r:2 $C:2 r:2 $C:2     r:2 $Am:2 r:2 $Am:2   r:2 $F:2 r:2 $F:2     r:2 $G:2 r:2 $G:2
        r:2 $C:2 r:2 $C:2     r:2 $Am:2 r:2 $Am:2   r:2 $Dm:2 r:2 $G:2    r:2 $C:2 r:2 $C:2
        r:2 $F:2 r:2 $F:2     r:2 $C:2 r:2 $C:2     r:2 $F:2 r:2 $G:2     r:2 $C:2 r:2 $C:2
        r:2 $Am:2 r:2 $F:2    r:2 $G:2 r:2 $G:2     r:2 $C:2 r:2 $G:2     r:2 $C:2 r:2 $G:2"
    voice mel bell "$melody"
    voice bas bass "$bass"
    voice chd chord "$chords"
    mix fon 1 mel 0.45 bas 0.22 chd
    # a few milliseconds of fade at both ends keep the loop point free of clicks
    fx fon fon lowpass 7000 fade q 0.01 -0 0.05
    finish_rms "$music" fon fon "$MUSIC_RMS" 2
}

# ---------------------------------------------------------------- run

# Makes each sound named (every one of the script's `all` when none is) by its make_NAME.
make_wanted() {
    local want=("$@") name
    [ ${#want[@]} -eq 0 ] && want=("${all[@]}")
    for name in "${want[@]}"; do
        if ! declare -F "make_$name" >/dev/null; then
            echo "unknown sound '$name'; known: ${all[*]}" >&2
            exit 1
        fi
        "make_$name"
    done
}

# A room's own sound script sources this file for the helpers above and makes its own sounds.
if [ -n "${SOUND_HELPERS_ONLY:-}" ]; then return 0; fi

all=(tap lift pop pop_in error whoosh applause firework brush marker door_open door_close
    munch crunch parrot toaster candle_blow candle_light giggle slurp page ding bark chirik fon)

make_wanted "$@"
