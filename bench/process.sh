#!/usr/bin/env bash
# Measures the real program from outside: launch time, processor use at rest, and memory.
# Usage: bench/process.sh [BUILD_FOLDER [software|opengl [all|rest [REPEATS]]]]
# `rest` measures only the screens at rest, in two window sizes, REPEATS times (by default once).
set -euo pipefail
# Tall enough for a window of 1080 x 1920; the rest of the measurements keep the usual display.
[ "${3:-all}" = rest ] && screen=2000x2000 || screen=1920x1080
[ -n "${TESSALY_OWN_DISPLAY-}" ] ||
    TESSALY_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args="-screen 0 ${screen}x24" "$0" "$@"

bin=${1:-build/release}/bin
export SDL_RENDER_DRIVER=${2:-software} SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || { kill "$game"; wait "$game"; }; rm -rf "$work"' EXIT

calc() { awk "BEGIN { printf \"$1\", $2 }"; }
window() { xdotool search --name '^Tessaly$' "$@"; }
memory() { awk -v key="$1:" '$1 == key { printf "%.0f MB", $2 / 1024 }' "/proc/$game/status"; }
# User and system time of the whole process, which keeps that of the threads that have ended.
cpu_seconds() { awk -v tick="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); printf "%.4f", ($12 + $13) / tick }' "/proc/$game/stat"; }

cpu_share() {
    local seconds=10 before
    before=$(cpu_seconds)
    sleep $seconds
    calc "%.2f%%" "($(cpu_seconds) - $before) / $seconds * 100"
}

# The least share over any 5 s of 13, from readings four times a second. The hint button shakes for under a second
# every 6 s, so at least one such stretch falls between two shakes.
quietest_share() {
    local reading
    for reading in {0..52}; do
        echo "$EPOCHREALTIME $(cpu_seconds)"
        sleep 0.25
    done | awk '{ at[NR] = $1; used[NR] = $2 }
        END {
            least = -1
            for (last = 1; last <= NR; ++last) {
                for (first = last; first > 1 && at[last] - at[first] < 5; --first) {}
                if (at[last] - at[first] < 5) continue
                share = (used[last] - used[first]) / (at[last] - at[first])
                if (least < 0 || share < least) least = share
            }
            printf "%.2f%%", least * 100
        }'
}

# The driver plays along on a copy of the save, and so can tell where things are.
ask() {
    echo "$*" >&"${driver[1]}"
    read -r answer <&"${driver[0]}"
}

# mouse down|up X Y, in logical pixels, which the window fits in its middle.
mouse() {
    ask "$@"
    window mousemove --window %1 $(awk -v x="$2" -v y="$3" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
        scale = w / 1080 < h / 1920 ? w / 1080 : h / 1920
        printf "%d %d", (w - 1080 * scale) / 2 + x * scale, (h - 1920 * scale) / 2 + y * scale }') "mouse$1" 1
}

pause() {
    ask wait "$1"
    sleep "$1"
}

press() {
    local button
    for button; do
        ask state
        [[ $answer =~ \"name\":\"$button\",\"text\":\"[^\"]*\",\"x\":([0-9]+),\"y\":([0-9]+) ]] ||
            { echo "There is no button $button" >&2 && exit 1; }
        local at=("${BASH_REMATCH[@]:1}")
        mouse down "${at[@]}"
        mouse up "${at[@]}"
        pause 2
    done
}

solve_board() {
    ask state
    grep -oP '"found":false,"from":\[\K\d+,\d+\],"to":\[\d+,\d+' <<<"$answer" | tr -cs '0-9\n' ' ' >"$work/words"
    while read -r x1 y1 x2 y2; do
        mouse down "$x1" "$y1"
        ask move "$x2" "$y2"
        mouse up "$x2" "$y2"
        pause 1
    done <"$work/words"
}

# start SCENE: launches the game on a fresh copy of that save, with the driver playing along on another copy.
start() {
    rm -rf "$work/player" "$work/copy"
    cp -r "$work/$1" "$work/player"
    cp -r "$work/$1" "$work/copy"
    coproc driver { "$bin/tessaly-drive" --data-dir "$work/copy" --now "$(date +%FT%T)"; }
    ask wait 5

    log=$work/player/tessaly.log
    : >"$log"
    local began=$EPOCHREALTIME
    "$bin/tessaly" --data-dir "$work/player" --language en &
    game=$!
    grep -q -m1 "destroying the screen: LoadingScreen" < <(tail -F -s 0.01 --pid=$game "$log")
    took=$(calc %.3f "$EPOCHREALTIME - $began")
    eval "$(window getwindowgeometry --shell)"
}

stop() {
    kill "$game"
    wait "$game" || true
    game=
    echo quit >&"${driver[1]}"
    wait "$driver_PID" || true
}

# rest WHAT SCENE WIDTHxHEIGHT [BUTTON...]: the share of a core that a screen takes over 10 s, once it has settled.
rest() {
    start "$2"
    window windowsize --sync %1 "${3%x*}" "${3#*x}"
    eval "$(window getwindowgeometry --shell)"
    pause 2
    press "${@:4}"
    pause 3
    echo "$1, ${WIDTH}x$HEIGHT: $(cpu_share) of a core"
    stop
}

if [ "${3:-all}" = rest ]; then
    for scene in pointer timed board countdown; do "$bin/tessaly-bench" save "$work/$scene" "$scene" >/dev/null; done
    for _ in $(seq "${4:-1}"); do
        for size in 1600x900 1080x1920; do
            rest "Menu pointing at a mode" pointer "$size"
            rest "Timed board with its clock" timed "$size" Play
            rest "Still board with the hint button's shake" board "$size" Play
            rest "Menu with the free coins' countdown" countdown "$size"
        done
    done
    exit
fi

waits=$("$bin/tessaly-bench" save "$work/board")
start board
read -r _ queued _ <"/proc/$game/schedstat"
echo "Launch: $took s, which is $(calc %.2f "$took - $waits") s beyond $waits s of waits and animations" \
    "($(calc %.2f "$queued / 1e9") s spent queuing for a core)"
eval "$(window getwindowgeometry --shell)"
pause 3
echo "Memory in the menu: $(memory VmRSS)"

press Settings Close Collections Close DailyChallenge Back Genius Back Themes
window mousemove --window %1 $((WIDTH / 2)) $((HEIGHT / 2)) click --repeat 60 --delay 50 5
press Back Play Pause Continue
echo "Still board: $(cpu_share) of a core, $(quietest_share) between the hint button's shakes"
window windowunmap
sleep 1
echo "Minimised: $(cpu_share) of a core"
window windowmap
pause 2
solve_board
pause 10
press Next
grep -q "Level 121" "$log" || { echo "The game did not follow the clicks" >&2 && exit 1; }
echo "Memory after every screen: $(memory VmRSS), at most $(memory VmHWM)"
