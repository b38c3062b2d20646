#!/usr/bin/env bash
# Starts the real program as a player would, and in each way that it must refuse. Needs an X server.
set -u
game=$1
work=$(mktemp -d)
running=
trap '[ -z "$running" ] || kill -KILL "$running"; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/home SDL_AUDIODRIVER=none

fail() {
    echo "FAILED: $*"
    exit 1
}

# refuses TEXT COMMAND...: a failure, with one line that holds TEXT.
refuses() {
    local text=$1 said
    shift
    said=$(timeout 60 "$@" 2>&1) && fail "$* succeeded"
    [[ $said == *"$text"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

[[ $("$game" --version) =~ ^tessaly\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version"
[[ $("$game" --help) == *--data-dir* ]] || fail "--help"

touch "$work/file"
mkdir -p "$work/bare/bin"
cp "$game" "$work/bare/bin/tessaly"
refuses --colour "$game" --colour
refuses --language "$game" --language de
refuses "data folder" "$game" --data-dir "$work/file/saves"
refuses "data is missing" "$work/bare/bin/tessaly"
refuses display env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game"
[ ! -e "$XDG_DATA_HOME" ] || fail "a refused start left files behind"

log=$XDG_DATA_HOME/tessaly/tessaly.log
for signal in INT TERM; do
    rm -f "$log"
    "$game" &
    running=$!
    for _ in $(seq 1200); do
        grep -qs "IsInitialised!" "$log" && break
        sleep 0.1
    done
    grep -qs "IsInitialised!" "$log" || fail "the game did not finish loading"
    refuses "another copy" "$game"

    kill "-$signal" "$running"
    wait "$running"
    status=$?
    running=
    [ $status = 0 ] && grep -q Quitting "$log" || fail "SIG$signal ended the game with status $status"
    ! grep -E " (error|exception): " "$log" || fail "errors were logged"
done
