#!/bin/bash
# Measures the game beside a bare SDL2 program (baseline.cpp), both through probe.cpp.
#
#     compare.sh BUILD-FOLDER [start] [kitchens] [tour] [campaign]
#
# Each figure is a median, and the two programs take turns, so a busy machine slows both alike.
# It needs no display; to measure on one, set SDL_VIDEODRIVER to x11 or wayland.
# TABLES names the kitchens to measure, and STARTS says how often each program is started.
set -euo pipefail
export LC_ALL=C SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}

build=$(realpath "${1:?usage: compare.sh BUILD-FOLDER [start] [kitchens] [tour] [campaign]}")
shift
starts=${STARTS:-15}
frames=120
tables=${TABLES:-$(basename -s .json "$(dirname "$0")"/../../assets/tables/*.json)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

probed() { LD_PRELOAD=$build/libprobe.so "$@"; }
baseline() { probed "$build/baseline" "$build/baseline.png"; }
game() { probed "$build/ladle-lane" --data-dir "$scratch/save"; }
played() { probed "$build/playtest" --window --draw-every 30; }

# median COLUMN FILE
median() { cut -d' ' -f"$1" "$2" | sort -g | awk '{ all[NR] = $1 } END { print all[int((NR + 1) / 2)] }'; }
# field NAME FILE: a number in playtest's answers.
field() { grep -oP "\"$1\":\\K[0-9.]+" "$2"; }

# row WHAT GAME BASELINE LARGEST-RATIO
row() {
    awk -v what="$1" -v game="$2" -v bare="$3" -v most="$4" 'BEGIN {
        printf "%-42s %8.1f %8.1f %6.2f  at most %s: %s\n", what, game, bare, game / bare, most,
            game / bare <= most ? "met" : "MISSED" }'
}

# bound WHAT FIGURE most|least LIMIT
bound() {
    awk -v what="$1" -v figure="$2" -v side="$3" -v limit="$4" 'BEGIN {
        printf "%-42s %8.1f %15s  at %s %s: %s\n", what, figure, "", side, limit,
            (side == "most" ? figure <= limit : figure >= limit) ? "met" : "MISSED" }'
}

# The CPU and wall-clock time from starting a program to its first frame.
first_frame() {
    local began=$EPOCHREALTIME
    PROBE_FRAMES=1 "$1" | awk -v began="$began" '{ print $2, $3 - began * 1000 }'
}

# The median CPU time of the last frames in a probe's output, and the peak memory.
last_frames() {
    grep '^frame' "$1" | tail -n "$frames" |
        awk 'NR > 1 { print $2 - before, $4 } { before = $2 }' >"$scratch/frames"
    echo "$(median 1 "$scratch/frames") $(tail -n 1 "$scratch/frames" | cut -d' ' -f2)"
}

start() {
    for _ in $(seq "$starts"); do
        first_frame game >>"$scratch/game"
        first_frame baseline >>"$scratch/bare"
    done
    row "first frame, CPU ms" "$(median 1 "$scratch/game")" "$(median 1 "$scratch/bare")" 1.5
    row "first frame, wall-clock ms" "$(median 2 "$scratch/game")" "$(median 2 "$scratch/bare")" 1.5
}

# A line for one kitchen: its name, frame, memory and draw calls, and the baseline's frame and memory.
kitchen() {
    printf 'rush %s\nwait %s\n' "$1" $((frames / 60)) | played >"$scratch/rush"
    PROBE_FRAMES=$frames baseline >"$scratch/still"
    echo "$1 $(last_frames "$scratch/rush") $(field drawCalls "$scratch/rush") $(last_frames "$scratch/still")"
}

kitchens() {
    local table name frame memory calls
    for table in $tables; do
        kitchen "$table" >>"$scratch/kitchens"
        tail -n 1 "$scratch/kitchens" |
            awk '{ printf "  %-15s %5.1f ms %4.0f MiB %3.0f draw calls\n", $1, $2, $3, $4 }'
    done
    worst() { sort -gk"$1" "$scratch/kitchens" | tail -n 1; }
    read -r name frame _ < <(worst 2)
    row "busiest frame, CPU ms ($name)" "$frame" "$(median 5 "$scratch/kitchens")" 1.5
    read -r name _ memory _ < <(worst 3)
    row "peak memory, MiB ($name)" "$memory" "$(median 6 "$scratch/kitchens")" 2
    read -r name _ _ calls _ < <(worst 4)
    bound "draw calls ($name)" "$calls" most 40
}

# The memory of the screens with the most art, and of a monkey's walk from there.
tour() {
    printf '%s\n' 'level 130 1' 'cook 0.5' map 'tap show41LevelNotification' 'wait 1' map \
        'tap "Level 130"' 'wait 2' 'tap clickOnUpgradeButton' 'wait 2' 'monkey 400' | played >"$scratch/tour"
    PROBE_FRAMES=$frames baseline >"$scratch/still"
    row "peak memory, MiB (all over the game)" "$(last_frames "$scratch/tour" | cut -d' ' -f2)" \
        "$(last_frames "$scratch/still" | cut -d' ' -f2)" 2
}

campaign() {
    local TIMEFORMAT='%U %S' user system
    { time "$build/playtest" <<<'campaign 1 140 0.5' >"$scratch/campaign" 2>&3; } 3>&2 2>"$scratch/time"
    read -r user system <"$scratch/time"
    bound "campaign ($(field won "$scratch/campaign") won), times real time" \
        "$(awk "BEGIN { print $(field gameSeconds "$scratch/campaign") / ($user + $system) }")" least 1000
}

printf '%-42s %8s %8s %6s\n' "SDL_VIDEODRIVER=$SDL_VIDEODRIVER" game baseline ratio
for part in ${@:-start kitchens tour campaign}; do
    "$part"
done
