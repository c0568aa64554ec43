#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zenthari Trader developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The translations' sources, translations/zenthari-trader_LANG.ts, kept in step with the code:
#   tools/translations.sh update   lupdate every shipped language from the code and the
#                                  catalogue's names in data/strings.txt
#   tools/translations.sh check    fail when a .ts is not in step with the code, or when a
#                                  shipped language misses or leaves unfinished any text
# The rules mark their English templates with ZT_TRANSLATE_NOOP (Qt-free); the names of
# goods, black-market goods, ships and hazards come from the strings table (context
# zt::Catalogue); galaxy names are names and are not translated.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The catalogue's translatable names as lines lupdate reads.
awk '($1 >= 200 && $1 <= 219) || ($1 >= 500 && $1 <= 505) || ($1 >= 1000 && $1 <= 1006) ||
     ($1 >= 2000 && $1 <= 2004) {
         name = substr($0, length($1) + 2); gsub(/\\/, "\\\\", name); gsub(/"/, "\\\"", name)
         printf "QT_TRANSLATE_NOOP(\"zt::Catalogue\", \"%s\");\n", name
     }' "$root/data/strings.txt" >"$work/catalogue_names.cpp"

# lupdate over the code into `ts`.
run_lupdate() {
    local ts=$1
    find "$root/src" -name '*.cpp' -o -name '*.h' | LC_ALL=C sort >"$work/sources"
    echo "$work/catalogue_names.cpp" >>"$work/sources"
    "$lupdate" -silent -no-obsolete -locations none -I "$root/src" \
        -tr-function-alias QT_TRANSLATE_NOOP+=ZT_TRANSLATE_NOOP "@$work/sources" -ts "$ts"
}

case "${1:-}" in
    update)
        for ts in "$root"/translations/zenthari-trader_*.ts; do
            run_lupdate "$ts"
            echo "Updated ${ts#"$root"/}"
        done
        ;;
    check)
        failed=0
        for ts in "$root"/translations/zenthari-trader_*.ts; do
            name=${ts#"$root"/}
            cp "$ts" "$work/copy.ts"
            run_lupdate "$work/copy.ts"
            if ! cmp -s "$ts" "$work/copy.ts"; then
                echo "$name is not in step with the code (run tools/dev.sh translations):"
                diff -u "$ts" "$work/copy.ts" | head -40
                failed=1
            fi
            unfinished=$(grep -c 'type="unfinished"\|<translation></translation>' "$ts" || true)
            if [ "$unfinished" -ne 0 ]; then
                echo "$name leaves $unfinished texts untranslated:"
                grep -B3 'type="unfinished"\|<translation></translation>' "$ts" | grep '<source>' | head -20
                failed=1
            fi
        done
        [ "$failed" -eq 0 ] && echo "Every shipped language is complete and in step with the code"
        exit "$failed"
        ;;
    *)
        echo "usage: tools/translations.sh update|check" >&2
        exit 2
        ;;
esac
