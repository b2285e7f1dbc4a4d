#!/usr/bin/env bash
# Times the whole lettrix-find process over Debian's whole French list
# (346,205 words, accents folded) against the same query over an English
# list of as many words (the benchmark list, then its words with s and with
# es after them), each read whole through the same reader, and prints the
# median of each and their ratio. The goal is at most 1.5.
#
#   bench/lang-vs-english.sh [PROGRAM [RUNS]]
# PROGRAM defaults to build/default/bin/lettrix-find, RUNS to 30; the
# benchmark list is $LETTRIX_BENCH_LIST or build/bench-words.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/default/bin/lettrix-find}
runs=${2:-30}
list=${LETTRIX_BENCH_LIST:-build/bench-words.txt}
french=/usr/share/dict/french
[ -x "$program" ] || { echo "lang-vs-english: no program at $program" >&2; exit 2; }
[ -s "$list" ] || { echo "lang-vs-english: no word list at $list (scripts/make-wordlist --bench)" >&2; exit 2; }
[ -s "$french" ] || { echo "lang-vs-english: no $french (Debian package wfrench)" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
english="$scratch/english.txt"
count=$(wc -l <"$french")
# awk reads to the end: a reader that stops early would break the pipe.
for suffix in "" s es; do sed "s/\r\$//; s/\$/$suffix/" "$list"; done |
    awk -v n="$count" 'NR <= n' >"$english"

median_us() {
    local i start
    local -a times=()
    for ((i = 0; i < runs; i++)); do
        start=${EPOCHREALTIME/./}
        "$@" >/dev/null || true
        times+=($((${EPOCHREALTIME/./} - start)))
    done
    printf '%s\n' "${times[@]}" | sort -n | sed -n "$((runs / 2 + 1))p"
}

for pattern in 'e*t?n' '?r?s??e' '*ment'; do
    fr=$(median_us "$program" --lang fr --count "$pattern")
    # Any code of no rules of its own reads the list the same way; its ASCII
    # words are their own letters.
    en=$(median_us "$program" --lang xx --words "$english" --count "$pattern")
    awk -v p="$pattern" -v f="$fr" -v e="$en" -v n="$count" \
        'BEGIN { printf "%-10s %d words: French %6d us, English %6d us, ratio %.2f\n", p, n, f, e, f / e }'
done
