#!/usr/bin/env bash
# Runs the command once a window manager manages the X server's screen, as on a desktop, and exits as it does.
set -u
scratch=$(mktemp -d)
mkfifo "$scratch/ready"
openbox --startup "touch $scratch/ready" >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager"; rm -rf "$scratch"' EXIT
timeout 30 cat "$scratch/ready" >/dev/null || { echo "FAILED: the window manager did not start"; exit 1; }
"$@"
