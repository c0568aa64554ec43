#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zenthari Trader developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How fast the game's main window opens, and in how much memory, against a bare Qt window of
# its shape with the same pictures (the yardstick in ../shared/perf, or PERF_DIR): both side by
# side under Xvfb, rounds interleaved, and both ratios printed from that one run.
#
#   tools/perf.sh [rounds] [build|package|both]
#
# `build` (the default) times the program of a Release build tree (build/release); `package`
# times the program of the Debian package in build/package/ (`tools/dev.sh package`), unpacked
# into a temporary folder, where it finds its data and its sound module as installed; `both`
# times one after the other. The machine's load moves both figures, not always alike: compare
# only the two of one run, on a quiet machine. Not a test: nothing fails on a ratio.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
perf=${PERF_DIR:-$root/../shared/perf}
rounds=${1:-15}
what=${2:-build}
[ -x "$perf/time-to-window.sh" ] || { echo "No yardstick at $perf (set PERF_DIR)" >&2; exit 2; }

missing=()
for p in xvfb xdotool cmake ninja-build; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
    echo "Installing ${missing[*]}"
    sudo=; [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

games=()
case "$what" in
    build | package | both) ;;
    *)
        echo "Usage: tools/perf.sh [rounds] [build|package|both]" >&2
        exit 2
        ;;
esac
if [ "$what" != package ]; then
    nice cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    nice cmake --build "$root/build/release" \
        --target zenthari-trader zenthari-trader-sound zt_data zt_translations >/dev/null
    games+=("$root/build/release/zenthari-trader")
fi
if [ "$what" != build ]; then
    deb=$(ls "$root"/build/package/zenthari-trader_*_*.deb 2>/dev/null | head -1)
    [ -n "$deb" ] || { echo "No package in build/package (run tools/dev.sh package)" >&2; exit 2; }
    dpkg-deb -x "$deb" "$work/installed"
    games+=("$work/installed/usr/games/zenthari-trader")
fi

# The yardstick, built once, and the game's galaxy pictures under the names it reads.
nice cmake -S "$perf" -B "$root/build/perf-grid" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
nice cmake --build "$root/build/perf-grid" >/dev/null
mkdir -p "$work/pictures"
for i in $(seq 1 16); do
    cp "$root/data/Graphics/$i.jpg" "$work/pictures/pic$(printf %02d "$i").jpg"
done

# The game starts as on a new desktop: its settings, high scores and kept game in this run's
# folders, so a game kept by the player is neither offered nor touched.
mkdir -p "$work/config" "$work/data"
homes="XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data"
for game in "${games[@]}"; do
    echo "$game, $rounds rounds, load $(cut -d' ' -f1-3 /proc/loadavg)"
    out=$("$perf/time-to-window.sh" "$rounds" '^Zenthari Trader$' "env $homes $game" \
        '^bench-grid$' "env $homes BENCH_IMG_DIR=$work/pictures $root/build/perf-grid/bench_grid")
    echo "$out"
    # "A median 41 ms, peak 36180 KiB": the game; B: the bare window.
    echo "$out" | awk '
        /^A median/ { ta = $3; ma = $6 }
        /^B median/ { tb = $3; mb = $6 }
        END {
            if (tb == 0 || mb == 0) { print "no figures (a window never showed)"; exit 1 }
            printf "time %.2f x the bare window, peak memory %.2f x\n", ta / tb, ma / mb
        }'
done
