#!/usr/bin/env bash
# Measures the real program from outside: launch time, processor use at rest, and memory.
# Usage: bench/process.sh [BUILD_FOLDER [software|opengl]]
set -euo pipefail
[ -n "${TESSALY_OWN_DISPLAY-}" ] ||
    TESSALY_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" "$0" "$@"

bin=${1:-build/release}/bin
export SDL_RENDER_DRIVER=${2:-software} SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || { kill "$game"; wait "$game"; }; rm -rf "$work"' EXIT

calc() { awk "BEGIN { printf \"$1\", $2 }"; }
window() { xdotool search --name '^Tessaly$' "$@"; }
memory() { awk -v key="$1:" '$1 == key { printf "%.0f MB", $2 / 1024 }' "/proc/$game/status"; }
cpu_seconds() { cat /proc/"$game"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.4f", sum / 1e9 }'; }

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

# mouse down|up X Y, in logical pixels.
mouse() {
    ask "$@"
    window mousemove --window %1 $(($2 * HEIGHT / 1920)) $(($3 * HEIGHT / 1920)) "mouse$1" 1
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

waits=$("$bin/tessaly-bench" save "$work/player")
cp -r "$work/player" "$work/copy"
coproc driver { "$bin/tessaly-drive" --data-dir "$work/copy" --now "$(date +%FT%T)"; }
ask wait 5

log=$work/player/tessaly.log
: >"$log"
start=$EPOCHREALTIME
"$bin/tessaly" --data-dir "$work/player" --language en &
game=$!
grep -q -m1 "destroying the screen: LoadingScreen" < <(tail -F -s 0.01 --pid=$game "$log")
took=$(calc %.3f "$EPOCHREALTIME - $start")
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
