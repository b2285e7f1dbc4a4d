#!/usr/bin/env bash
# Times the whole lettrix-find process against the equivalent grep pipeline
# for the grids of bench_matcher, on the same 174,000-word file, checks that
# both find the same words in the same order, and prints each ratio.
#
#   bench/vs-grep.sh [PROGRAM [LIST]] [RUNS]
# PROGRAM defaults to build/default/bin/lettrix-find, LIST to
# $LETTRIX_BENCH_LIST or build/bench-words.txt, RUNS to 30.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/default/bin/lettrix-find}
list=${2:-${LETTRIX_BENCH_LIST:-build/bench-words.txt}}
runs=${3:-30}
[ -x "$program" ] || { echo "vs-grep: no program at $program" >&2; exit 2; }
[ -s "$list" ] || { echo "vs-grep: no word list at $list (scripts/make-wordlist --bench)" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# grep's $ does not see past a CR, so both tools read one LF copy of the list.
words="$scratch/words.txt"
tr -d '\r' <"$list" >"$words"

# name | lettrix-find arguments | the same search as a grep pipeline
suite=(
    "position_lock|--slot 3=a:pos|grep -E '^..a'"
    "required_counts|--slot 1=e --slot 2=e --slot 3=s|grep 'e.*e' | grep s"
    "relative_pattern|--slot 2=t:rel --slot 4=r:rel|grep 't.r'"
    "end_lock_ing|--end --slot 10=i:pos --slot 11=n:pos --slot 12=g:pos|grep 'ing\$'"
    "not_letters|--slot 1=o --slot 2=e:not --slot 3=a:not|grep -P '^(?=.*o)[^ea]*\$'"
    "length_only|--length 7|grep -E '^.{7}\$'"
    "every_word|--slot 1=_|grep ''"
    "mix|--slot 2=r:pos --slot 4=n:rel --slot 6=e:rel --slot 8=s:not --length 8 --longer|grep -P '^(?=.{8})(?!.*s).r.*n.e'"
)

# Mean wall time of one run of a shell command line, in microseconds.
mean_us() {
    local command=$1 start end
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do bash -c "$command" >/dev/null || true; done
    end=$(date +%s%N)
    echo $(((end - start) / runs / 1000))
}

# The cost of starting bash itself, which both sides pay and is taken off.
shell_us=$(mean_us "true")

printf '%-17s %8s %12s %12s %7s\n' grid words lettrix_us grep_us ratio
status=0
for entry in "${suite[@]}"; do
    IFS='|' read -r name arguments pipeline <<<"$entry"
    pipeline="${entry#*|*|}"
    find_command="'$program' --words '$words' $arguments"
    grep_command="<'$words' $pipeline"
    bash -c "$find_command" >"$scratch/find.out" || true
    bash -c "$grep_command" >"$scratch/grep.out" || true
    if ! cmp -s "$scratch/find.out" "$scratch/grep.out"; then
        echo "vs-grep: $name: lettrix-find and grep disagree" >&2
        diff "$scratch/find.out" "$scratch/grep.out" | head -5 >&2
        status=1
    fi
    find_us=$(($(mean_us "$find_command") - shell_us))
    grep_us=$(($(mean_us "$grep_command") - shell_us))
    ratio=$(awk -v f="$find_us" -v g="$grep_us" 'BEGIN { printf "%.2f", g / (f > 0 ? f : 1) }')
    printf '%-17s %8d %12d %12d %6sx\n' "$name" "$(wc -l <"$scratch/find.out")" "$find_us" \
        "$grep_us" "$ratio"
done
echo "ratio = grep time / lettrix-find time (above 1: lettrix-find is faster); $runs runs each"
exit $status
