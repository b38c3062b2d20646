#!/usr/bin/env bash
# Packages the given build folder, unpacks the package somewhere else and runs the game from there. Needs a display.
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack --config "$1/CPackConfig.cmake" -B "$scratch" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip
dpkg-deb --extract "$scratch"/tessaly_*.deb "$scratch/root"
prefix=$scratch/root/usr

id=org.example.tessaly
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
ls "$prefix"/share/{metainfo/$id.metainfo.xml,icons/hicolor/scalable/apps/$id.svg,man/man6/tessaly.6.gz}
ls "$prefix"/share/doc/tessaly/{copyright,changelog.gz}

cd /
SDL_AUDIODRIVER=dummy "$prefix/games/tessaly" --data-dir "$scratch/player" &
game=$!
for _ in $(seq 600); do
    grep -qs 'LoadingScreen.Load is ended' "$scratch/player/tessaly.log" && break
    sleep 0.1
done
kill "$game"
wait "$game"
grep 'LoadingScreen.Load is ended' "$scratch/player/tessaly.log"
