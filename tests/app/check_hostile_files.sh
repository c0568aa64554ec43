#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zenthari Trader developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in hostile surroundings: without a desktop it says so in one line and
# exits 1; a strings table or a picture that is a pipe, a device or huge is named on
# standard error at once, never read (a pipe with no writer would block for ever). "At once"
# is a few seconds here, so that the sanitizers' slow start on a busy machine is no failure.
#   check_hostile_files.sh PROGRAM DATA_FOLDER
set -euo pipefail
program=$1 data=$2

work=$(mktemp -d)
trap 'kill "${game:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# The games started here keep their window's place in a settings folder of this run, not in
# the user's own.
export XDG_CONFIG_HOME=$work/config

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >"$work/out" 2>"$work/err" ||
    status=$?
[ $status -eq 1 ] && [ "$(cat "$work/err")" = "zenthari-trader: needs a graphical desktop, but \
neither DISPLAY nor WAYLAND_DISPLAY is set" ] || fail "no desktop: status $status, $(cat "$work/err")"

# A copy of the game with `file` (relative to its folder) replaced by `kind`; the game must
# name it with `words` on standard error at once. It is stopped then: a strings
# table it cannot use leaves it showing why, and a missing picture leaves it playing.
check() {
    local file=$1 kind=$2 words=$3 copy=$work/copy
    rm -rf "$copy"
    mkdir -p "$copy"
    cp -r "$data/strings.txt" "$data/Winners.txt" "$data/Graphics" "$data/Sounds" "$copy/"
    cp "$program" "$copy/"
    rm "$copy/$file"
    case $kind in
        fifo) mkfifo "$copy/$file" ;;
        zero) ln -s /dev/zero "$copy/$file" ;;
        huge) head -c 300000 /dev/zero | tr '\0' 'x' >"$copy/$file" ;;
        long-line) { head -3 "$data/strings.txt"; printf '201 '; head -c 100000 /dev/zero |
                     tr '\0' 'x'; echo; } >"$copy/$file" ;;
    esac
    # Emptied here, not only by the game's redirection, which the background job may make
    # after the first look below: the check before may have left the very same words.
    : >"$work/err"
    QT_QPA_PLATFORM=offscreen "$copy/zenthari-trader" >/dev/null 2>>"$work/err" &
    game=$!
    for _ in $(seq 100); do
        grep -qF "$words" "$work/err" && break
        sleep 0.05
    done
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    grep -qF "$words" "$work/err" || fail "$file as $kind: $(head -c 300 "$work/err")"
    [ "$(wc -c <"$work/err")" -lt 2000 ] || fail "$file as $kind: $(wc -c <"$work/err") bytes on stderr"
}
check strings.txt fifo "strings.txt is not a regular file"
check strings.txt zero "strings.txt is not a regular file"
check strings.txt huge "strings.txt is larger than 256 KiB"
check strings.txt long-line "strings.txt: line 4 is longer than 1000 characters"
check Graphics/startup.jpg fifo "startup.jpg is not a regular file; playing on without it"
check Graphics/startup.jpg zero "startup.jpg is not a regular file; playing on without it"
echo "hostile files: every one named at once"
