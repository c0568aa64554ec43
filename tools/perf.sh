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
#
# The yardstick finds a window by asking for it every few milliseconds, so what a program does
# just after its window appears (its first paint) slows the asking and shows in its figure.
# A second measure, from the same number of interleaved rounds, takes the moment the X server
# itself reports the window mapped (tools/map-moment.c): no poller, only the start.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
perf=${PERF_DIR:-$root/../shared/perf}
rounds=${1:-15}
what=${2:-build}
[ -x "$perf/time-to-window.sh" ] || { echo "No yardstick at $perf (set PERF_DIR)" >&2; exit 2; }

missing=()
for p in xvfb xdotool cmake ninja-build gcc libx11-dev; do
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
cc -std=c11 -O2 -o "$work/map-moment" "$root/tools/map-moment.c" -lX11
mkdir -p "$work/pictures"
for i in $(seq 1 16); do
    cp "$root/data/Graphics/$i.jpg" "$work/pictures/pic$(printf %02d "$i").jpg"
done

# The game starts as on a new desktop: its settings, high scores and kept game in this run's
# folders, so a game kept by the player is neither offered nor touched.
mkdir -p "$work/config" "$work/data"
homes="XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data"
grid="env $homes BENCH_IMG_DIR=$work/pictures $root/build/perf-grid/bench_grid"
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# The X server's moment of the map, the game and the bare window in turn (one round of warm-up).
mapMoments() {
    local display=:$((70 + RANDOM % 9)) game=() bare=() r
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    local xvfb=$!
    sleep 1
    for ((r = 0; r <= rounds; r++)); do
        local a b
        if ((r % 2)); then # who goes first alternates, as in the yardstick
            a=$(DISPLAY=$display "$work/map-moment" $1 2>/dev/null || echo 0)
            b=$(DISPLAY=$display "$work/map-moment" $grid 2>/dev/null || echo 0)
        else
            b=$(DISPLAY=$display "$work/map-moment" $grid 2>/dev/null || echo 0)
            a=$(DISPLAY=$display "$work/map-moment" $1 2>/dev/null || echo 0)
        fi
        ((r == 0)) && continue
        game+=("$a")
        bare+=("$b")
    done
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    awk -v a="$(median "${game[@]}")" -v b="$(median "${bare[@]}")" 'BEGIN {
        if (a == 0 || b == 0) { print "no map moments (a window never showed)"; exit 1 }
        printf "mapped after %.1f ms against %.1f ms: %.2f x the bare window\n", a, b, a / b }'
}

for game in "${games[@]}"; do
    echo "$game, $rounds rounds, load $(cut -d' ' -f1-3 /proc/loadavg)"
    out=$("$perf/time-to-window.sh" "$rounds" '^Zenthari Trader$' "env $homes $game" \
        '^bench-grid$' "$grid")
    echo "$out"
    # "A median 41 ms, peak 36180 KiB": the game; B: the bare window.
    echo "$out" | awk '
        /^A median/ { ta = $3; ma = $6 }
        /^B median/ { tb = $3; mb = $6 }
        END {
            if (tb == 0 || mb == 0) { print "no figures (a window never showed)"; exit 1 }
            printf "time %.2f x the bare window, peak memory %.2f x\n", ta / tb, ma / mb
        }'
    mapMoments "env $homes $game"
done
