#!/bin/bash
# Makes every OGG file of ../effects and ../music: ./make.sh [effects|music]
# Needs the Debian packages sox, abcmidi, fluidsynth, fluid-soundfont-gm and vorbis-tools. The
# game's build does not run this: the files it gives are committed.
set -euo pipefail
cd "$(dirname "$0")"

readonly soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2
readonly effect_level=-20 # dB RMS at an effect's loudest moment
readonly music_level=-28  # dB RMS of a whole track, so that effects stand clear of it
readonly ceiling=-4       # dB; leaves room for several sounds at once
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
export SOX_OPTS="-R -V1" # the same noise on every run
layers=()

calc() { awk "BEGIN { print $* }"; }

# measure FILE LABEL: one figure of SoX's statistics, whose window needs a run-up.
measure() {
    sox "$1" -n pad 0.6 stats -w 0.1 2>&1 |
        awk -v label="$2" 'index($0, label) == 1 { print $4 }'
}

# encode FILE TARGET LABEL LEVEL: brings that figure to LEVEL, as far as the ceiling allows.
encode() {
    local wanted room
    wanted=$(calc "$4 - ($(measure "$1" "$3"))")
    room=$(calc "$ceiling - ($(measure "$1" 'Pk lev dB'))")
    sox "$1" -b 16 "$work/final.wav" gain "$(calc "($wanted < $room ? $wanted : $room)")"
    oggenc -Q -q 3 --serial 1 -o "$2" "$work/final.wav"
}

# render TUNE.abc NUMBER: plays it into $work/tune.wav.
render() {
    abc2midi "$1" "$2" -quiet -silent -o "$work/tune.mid"
    fluidsynth -niq -g 0.4 -r 44100 -O float -F "$work/tune.wav" "$soundfont" "$work/tune.mid"
}

# ---- An effect is a few layers, then `save`. Times are seconds, gains dB, pitches hertz. A pitch
# ---- "300/600" glides; SoX lets only a sine fall that way, so other waves fall by "600:300".

# layer START GAIN SOX-EFFECTS...
layer() {
    local file=$work/layer${#layers[@]}.wav
    sox -r 44100 -c 1 -n -b 32 -e float "$file" "${@:3}" norm "$(($2 - 14))" pad "$1"
    layers+=(-v 1 "$file")
}

# save NAME [DB-SOFTER]
save() {
    sox -r 44100 -c 1 -n "$work/silence.wav" trim 0 0.11
    sox -m -v 1 "$work/silence.wav" "${layers[@]}" -b 32 -e float "$work/mix.wav" \
        highpass 60 lowpass 9000 pad 0 0.01
    encode "$work/mix.wav" "../effects/$1.ogg" 'RMS Pk dB' "$((effect_level - ${2:-0}))"
    layers=()
}

# The envelope of something struck: a quick start and a long dying away.
struck() { echo "fade t 0.003 $1 $(calc "$1 - 0.004") fade t 0 $1 $(calc "$1 - 0.004")"; }
# The envelope of something that comes and goes.
swell() { echo "fade h $(calc "$1 * 0.25") $1 $(calc "$1 * 0.55")"; }

# Each of these takes START GAIN LENGTH and then what its comment says.

blip() { layer "$1" "$2" synth "$3" sine "$4" $(struck "$3"); } # PITCH
reed() { layer "$1" "$2" synth "$3" triangle "$4" lowpass 2500 $(swell "$3"); } # PITCH
tick() { layer "$1" "$2" synth "$3" whitenoise vol 0.3 bandpass "$4" 1.5q $(struck "$3"); } # PITCH
whoosh() { layer "$1" "$2" synth "$3" pinknoise vol 0.3 bandpass "$4" 1q $(swell "$3"); } # PITCH

bell() { # HERTZ
    blip "$1" "$2" "$3" "$4"
    blip "$1" $(($2 - 11)) "$(calc "$3 * 0.6")" $(($4 * 2))
    blip "$1" $(($2 - 19)) "$(calc "$3 * 0.3")" $(($4 * 3))
}

clink() { # HERTZ; overtones that fit no scale, as of a coin or a dish
    blip "$1" "$2" "$3" "$4"
    blip "$1" $(($2 - 5)) "$(calc "$3 * 0.7")" $(($4 * 151 / 100))
    blip "$1" $(($2 - 11)) "$(calc "$3 * 0.4")" $(($4 * 232 / 100))
}

knock() { # HERTZ
    blip "$1" "$2" "$3" "$4/$(($4 * 6 / 10))"
    tick "$1" $(($2 - 7)) 0.03 $(($4 * 4))
}

sizzle() { # PITCH CRACKLES
    layer "$1" "$2" synth "$3" whitenoise vol 0.3 bandpass "$4" 0.8q tremolo 23 35 tremolo 37 30 \
        fade h 0.03 "$3" "$(calc "$3 * 0.8")"
    for ((i = 0; i < $5; i++)); do
        tick "$(calc "$1 + $3 * 0.7 * (($i * 0.618) % 1)")" $(($2 - i % 4 * 2)) 0.015 $((2000 + i * 977 % 3000))
    done
}

bubbles() { # HERTZ COUNT RISE: each bubble lies RISE hertz above the one before
    for ((i = 0; i < $5; i++)); do
        local pitch=$(($4 + i * $6 + i * 137 % 170))
        blip "$(calc "$1 + $3 * ($i + ($i * 0.618) % 0.7) / $5")" $(($2 - i % 3 * 3)) 0.07 "$pitch/$((pitch * 17 / 10))"
    done
}

motor() { # PITCH RATTLE
    layer "$1" "$2" synth "$3" sawtooth "$4" vol 0.5 lowpass 900 tremolo "$5" 45 $(swell "$3")
}

# run INSTRUMENT START GAP LENGTH PITCHES...: one note after another.
run() {
    local step=0 pitch
    for pitch in "${@:5}"; do
        "$1" "$(calc "$2 + $3 * $step")" -3 "$4" "$pitch"
        step=$((step + 1))
    done
}

# hum START LENGTH FROM TO VOWEL: a wordless syllable. `voice` is the speaker's pitch in hertz and
# FROM and TO are percent of it; `throat` scales the vowel's two resonances, in percent too.
hum() {
    local -A vowels=([m]="260 900" [oo]="340 800" [oh]="480 880" [ah]="760 1220" [eh]="560 1800")
    local first second
    read -r first second <<<"${vowels[$5]}"
    layer "$1" 0 synth "$2" sawtooth "$((voice * $3 / 100)):$((voice * $4 / 100))" vol 0.02 \
        equalizer $((first * throat / 100)) 3q 18 equalizer $((second * throat / 100)) 4q 13 \
        lowpass $((second * throat / 80)) lowpass 3200 tremolo 6 15 \
        fade h 0.03 "$2" "$(calc "$2 * 0.45")"
}

# voices NAME PITCH THROAT
voices() {
    local voice=$2 throat=$3
    hum 0 0.42 95 128 m; save "$1-waiting-0" 3
    hum 0 0.16 118 114 oo; hum 0.2 0.28 98 96 oo; save "$1-waiting-1" 3
    hum 0 0.13 105 112 m; hum 0.15 0.16 125 165 ah; hum 0.26 0.22 165 135 ah; save "$1-happy-0" 2
    hum 0 0.15 115 140 oo; hum 0.18 0.32 175 140 oh; save "$1-happy-1" 2
    hum 0 0.3 108 72 m; whoosh 0.2 -14 0.2 900; save "$1-angry-0" 2
    hum 0 0.13 104 98 eh; hum 0.19 0.28 88 70 oh; save "$1-angry-1" 2
}

# jingle NUMBER NAME LENGTH
jingle() {
    render jingles.abc "$1"
    sox "$work/tune.wav" "$work/mix.wav" remix - pad 0 1 fade h 0 "$3" 0.6
    encode "$work/mix.wav" "../effects/$2.ogg" 'RMS Pk dB' $((effect_level + 2))
}

interface_effects() {
    knock 0 0 0.08 620; save button-0 2
    knock 0 0 0.08 700; save button-1 2
    blip 0 0 0.13 320/900; blip 0.06 -9 0.12 1175; save pop-up-0 2
    blip 0 0 0.15 380/1050; blip 0.07 -9 0.12 1319; save pop-up-1 2
    blip 0 0 0.15 800/280; save pop-down-0 2
    blip 0 0 0.16 700/240; save pop-down-1 2
    blip 0 0 0.1 500/1300; bell 0.05 -6 0.2 1568; save level-button-appear-0 2
    tick 0 0 0.025 2600; blip 0 -6 0.03 900; save typing-0 8
    knock 0 0 0.05 1300; knock 0.25 -2 0.05 950; save clock-0 4
    knock 0 0 0.05 1450; knock 0.25 -2 0.05 1050; save clock-1 4
    run reed 0 0.13 0.14 233 185; save wrong-pick-0 2
    for ((n = 0; n < 30; n++)); do knock "$(calc "$n * 0.045 + $n * $n * 0.0016")" 0 0.035 1100; done
    save spinning-0 4
    knock 0 0 0.08 500; run bell 0.08 0.11 0.6 1047 1568; save spin-stopped-0
}

reward_effects() {
    jingle 1 level-complete-0 3.0
    jingle 2 level-complete-1 2.8
    jingle 3 level-fail-0 2.7
    run clink 0 0.07 0.25 1976 2637; save coins-add-0 3
    run clink 0 0.06 0.22 1760 2217 2637; save coins-add-1 3
    run clink 0 0.055 0.22 1568 2093 1865 2349 2093 2794; save coins-add-2 3
    clink 0 0 0.08 2349; save coins-count-0 2
    whoosh 0 -6 0.35 2400; run clink 0.03 0.05 0.12 2489 2093 2794 2349; save coins-through-0 5
    run clink 0 0.07 0.18 2349 1976 1568; save coins-subtract-0 3
    run clink 0 0.07 0.18 2217 1760 1480; save coins-subtract-1 3
    run bell 0 0.045 0.3 1568 2093 2637 3136; save sparkle-0 5
    run bell 0 0.045 0.3 2349 1760 2960 2349 3520; save sparkle-1 5
    run bell 0 0.06 0.3 784 988 1175 1568; save combo-active-0
    reed 0 -3 0.4 260/1040; run bell 0.28 0.06 0.45 1047 1319 2093; save power-up-active-0
    run knock 0 0.11 0.07 420 480; run bell 0.24 0.08 0.5 880 1109 1319 1760; save upgrade-item-0
    knock 0 0 0.05 900; run bell 0.08 0.09 0.55 659 784 1047 1319; save item-unlock-0
    knock 0 0 0.05 900; run bell 0.08 0.09 0.55 698 880 1047 1397; save item-unlock-1
}

counter_effects() {
    run bell 0 0.2 0.6 1319 1047; save customer-enter-0 3
    run knock 0 0.16 0.07 260 220 250; save customer-leave-0 5
    voices male 135 100
    voices female 255 118
    whoosh 0 0 0.25 1400; blip 0.02 -10 0.22 400/900; save order-going-0 4
    clink 0 0 0.7 1760; save order-serve-0 2
    run bell 0 0.07 0.28 880 1319; save item-receive-0
    blip 0 0 0.07 440/760; save item-tap-0 4
    blip 0 0 0.09 560/1120; tick 0 -12 0.02 3000; save item-pick-0 4
    knock 0 0 0.1 300; save item-placed-0 3
    knock 0 0 0.1 350; save item-placed-1 3
    knock 0 0 0.07 380; clink 0.005 -7 0.13 1650; save place-plate-0 4
    knock 0 0 0.14 240; whoosh 0 -10 0.12 700; clink 0.03 -14 0.12 1400; save cake-or-pie-place-0 3
    whoosh 0 0 0.2 900; blip 0 -9 0.2 700/300; save item-throw-0 4
    knock 0 0 0.16 190; tick 0 -4 0.2 1200; run clink 0.1 0.08 0.1 520 470; save trash-0 2
    knock 0 0 0.16 170; tick 0 -4 0.24 900; run clink 0.12 0.07 0.1 440 490 410; save trash-1 2
}

kitchen_effects() {
    bell 0 0 0.5 1397; sizzle 0 -14 0.3 4200 2; save item-cook-0 2
    bell 0 0 0.5 1568; sizzle 0 -14 0.3 4600 2; save item-cook-1 2
    run bell 0 0.14 0.4 1760 1760; save frying-complete-0 2
    sizzle 0 -4 0.6 1800 5; reed 0.03 -2 0.45 330:140; save item-burnt-0 1
    sizzle 0 0 1.4 5000 16; bubbles 0.05 -12 0.9 900 9 0; save frying-0 8
    knock 0 -3 0.06 220; sizzle 0.01 0 1.3 3200 9; save grilling-0 8
    sizzle 0 -3 1.1 4200 5; whoosh 0.05 0 0.4 1300; whoosh 0.45 -2 0.4 1600; save dosa-making-0 8
    whoosh 0 -12 1.3 400; bubbles 0.05 0 1.1 240 13 0; save boiling-0 6
    whoosh 0 -6 1.0 1900; bubbles 0.03 0 0.85 380 16 32; save pouring-0 5
    whoosh 0 -5 0.3 800; bubbles 0.02 0 0.22 210 4 -10; save sauce-pouring-0 3
    motor 0 -8 0.5 130 18; blip 0.36 0 0.16 520/220; save ice-cream-0 4
    run tick 0 0.17 0.06 2100 2500 1900; bubbles 0.5 -3 0.3 420 4 40; save gol-gappa-making-0 2
    motor 0 0 1.1 105/150 28; whoosh 0 -7 1.1 1700; save grinder-0 7
    run knock 0 0.14 0.06 430 470 410 460 420; save chopping-0 3
    knock 0 0 0.05 700; reed 0.04 -9 0.28 310/460; whoosh 0.04 -8 0.35 600; save oven-door-open-0 4
    whoosh 0 -10 0.15 600; knock 0.1 0 0.16 180; clink 0.11 -11 0.14 640; save oven-door-close-0 2
    whoosh 0 0 1.4 380; motor 0 -8 1.4 98 7; sizzle 0.2 -17 1.1 2500 7; save oven-0 7
}

# track NAME BEATS [DB-LOUDER]: what rings on after the last beat is laid over the first, so the
# loop has no seam.
track() {
    local tempo samples
    tempo=$(sed -n 's|^Q:1/4=||p' "$1.abc")
    samples=$(($2 * 60 * 44100 / tempo))
    render "$1.abc" 1
    sox "$work/tune.wav" "$work/long.wav" pad 0 3 highpass 45 reverb 25
    sox "$work/long.wav" "$work/tail.wav" trim "${samples}s"
    sox -m -v 1 "$work/long.wav" -v 1 "$work/tail.wav" "$work/mix.wav" trim 0 "${samples}s"
    encode "$work/mix.wav" "../music/$1.ogg" 'RMS lev dB' $((music_level + ${3:-0}))
}

if [[ ${1:-effects} == effects ]]; then
    interface_effects
    reward_effects
    counter_effects
    kitchen_effects
fi
if [[ ${1:-music} == music ]]; then
    for name in menu map level-0 level-1 shawarma-court; do track "$name" 96; done
    track musicAudioSource 96 3 # the game plays this one at 0.7
fi
