#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zenthari Trader developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One entry for players and developers on Debian 12:
#   tools/dev.sh play   install what is missing, build, start the game
#   tools/dev.sh test   install what is missing, build, run every test
#   tools/dev.sh package   install what is missing, build the Debian package into
#                          build/package/ and check it with lintian
#   tools/dev.sh format         format every C++ file of the tree with .clang-format
#   tools/dev.sh format-check   fail on any C++ file that clang-format would change
#   tools/dev.sh licence-check  fail on any file without its copyright and licence (reuse lint)
#   tools/dev.sh translations   bring translations/*.ts in step with the code (lupdate)
#   tools/dev.sh perf [rounds] [build|package|both]  time the main window against a bare Qt
#                               window of its shape (tools/perf.sh; not a test)
# Extra arguments after "test" go to ctest (for example: -R Market). ZT_PRESET picks the
# CMake preset that play and test use (default; asan the sanitizers; ci those and -Werror).
# For developers, under the sanitizers (clang and the fuzz preset, built into build/fuzz):
#   tools/dev.sh fuzz [seconds]         every fuzz target from its corpus (default 30 s each)
#   tools/dev.sh soak [actions] [seed]  random play of the rules (default 100,000 commands)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

# Debian packages the build and the tests need (the install test validates the desktop
# entry and the metainfo, and asks the desktop's own tools what opens a saved game).
# The Japanese and Chinese windows are walked with the CJK fonts the package recommends.
packages=(build-essential cmake ninja-build qt6-base-dev qt6-multimedia-dev
          libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils appstream
          shared-mime-info xdg-utils libfile-mimeinfo-perl qt6-l10n-tools qt6-tools-dev
          qt6-tools-dev-tools qt6-translations-l10n fonts-noto-cjk)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing Debian packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

preset=${ZT_PRESET:-default}

build() {
    install_missing
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
}

# The C++ files under version control (clang-format 14 is Debian 12's).
cxx_files() {
    git -C "$root" ls-files -z '*.cpp' '*.h' '*.cc'
}

# The fuzz preset: clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer.
build_fuzz() {
    packages=(build-essential cmake ninja-build clang libclang-rt-14-dev)
    install_missing
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz
}

# Runs one fuzz target for $2 seconds from its seed corpus; what it adds to the corpus
# stays in build/fuzz/runs/TARGET/corpus for the next run, an input that breaks the target
# in build/fuzz/runs/TARGET/findings.
run_fuzzer() {
    local target=$1 seconds=$2 out=$root/build/fuzz/runs/$1
    mkdir -p "$out/corpus" "$out/findings"
    if "$root/build/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
        -artifact_prefix="$out/findings/" "$out/corpus" "$root/fuzz/corpus/$target" \
        >"$out/log" 2>&1; then
        echo "$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$out/log")"
    else
        tail -n 60 "$out/log"
        echo "$target: FAILED, the input is in $out/findings/" >&2
        return 1
    fi
}

# Every fuzz target, as many at a time as there are cores.
fuzz_all() {
    local seconds=$1 failed=0 running=0 corpus
    for corpus in "$root"/fuzz/corpus/*/; do
        if [ "$running" -ge "$(nproc)" ]; then
            wait -n || failed=1
            running=$((running - 1))
        fi
        run_fuzzer "$(basename "$corpus")" "$seconds" &
        running=$((running + 1))
    done
    while [ "$running" -gt 0 ]; do
        wait -n || failed=1
        running=$((running - 1))
    done
    return "$failed"
}

case "${1:-}" in
    play)
        build
        exec "$root/build/$preset/zenthari-trader"
        ;;
    perf)
        shift
        exec "$root/tools/perf.sh" "$@"
        ;;
    fuzz)
        build_fuzz
        fuzz_all "${2:-30}"
        ;;
    soak)
        build_fuzz
        "$root/build/fuzz/zt_soak" --actions "${2:-100000}" ${3:+--seed "$3"}
        ;;
    test)
        shift
        build
        ctest --preset "$preset" "$@"
        ;;
    package)
        packages=(build-essential debhelper cmake ninja-build qt6-base-dev qt6-multimedia-dev
                  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools libgtest-dev libgmock-dev
                  fonts-noto-cjk lintian)
        install_missing
        # Built from a copy of the tree, so the source stays clean and everything the build
        # leaves (the .deb, .buildinfo and .changes beside the copy) is under build/package/.
        out=$root/build/package
        rm -rf "$out"
        mkdir -p "$out/zenthari-trader"
        tar -C "$root" --exclude=./build --exclude=./.git --exclude=./.cache -cf - . |
            tar -C "$out/zenthari-trader" -xf -
        (cd "$out/zenthari-trader" &&
            DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -b)
        rm -rf "$out/zenthari-trader"
        deb=("$out"/zenthari-trader_*.deb)
        echo "Built ${deb[0]}"
        # Every tag fails the build, the pedantic and experimental ones too; an override
        # carries its reason beside it in debian/zenthari-trader.lintian-overrides.
        lintian --pedantic -I -E --fail-on error,warning,info,pedantic "${deb[0]}"
        ;;
    format)
        packages=(clang-format)
        install_missing
        cxx_files | xargs -0 clang-format -i
        ;;
    format-check)
        packages=(clang-format)
        install_missing
        cxx_files | xargs -0 clang-format --dry-run --Werror
        echo "Every C++ file is formatted"
        ;;
    translations)
        packages=(qt6-l10n-tools)
        install_missing
        "$root/tools/translations.sh" update
        ;;
    licence-check)
        packages=(reuse)
        install_missing
        reuse lint
        ;;
    *)
        echo "usage: tools/dev.sh play|test [ctest arguments]|package|format|format-check|licence-check|translations|fuzz [seconds]|soak [actions] [seed]" >&2
        exit 2
        ;;
esac
