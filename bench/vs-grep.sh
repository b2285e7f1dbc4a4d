#!/usr/bin/env bash
# Times the whole lettrix-find process against the equivalent grep on the
# same 174,000-word file, for the grids of bench_matcher and for one-line
# patterns against their grep -E equivalents; checks that both print the
# same words in the same order, and prints each ratio and the time of
# starting a process that does nothing (/bin/true), the floor under both.
#
#   bench/vs-grep.sh [PROGRAM [LIST]] [RUNS]
# PROGRAM defaults to build/default/bin/lettrix-find, LIST to
# $LETTRIX_BENCH_LIST or build/bench-words.txt, RUNS to 30.
#
# Each run is timed on its own and the median is reported, the two tools in
# turn, so that the load of a shared machine falls on both alike. Both write
# what they find to a file, as their output goes somewhere in use: GNU grep
# stops at its first match when its output is /dev/null, so timing it there
# would time its start, not its search. Where perf
# works, the processor time of each (perf stat's task-clock, the shell that
# starts them taken off) is printed too: on a busy machine it moves far less
# than the wall time.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/default/bin/lettrix-find}
list=${2:-${LETTRIX_BENCH_LIST:-build/bench-words.txt}}
runs=${3:-30}
[ -x "$program" ] || { echo "vs-grep: no program at $program" >&2; exit 2; }
[ -s "$list" ] || { echo "vs-grep: no word list at $list (scripts/make-wordlist --bench)" >&2; exit 2; }
# Byte semantics for grep, its fastest setting, and the one that matches
# lettrix-find's byte-wise reading of the list.
export LC_ALL=C

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# grep's $ does not see past a CR, so both tools read one LF copy of the list.
words="$scratch/words.txt"
tr -d '\r' <"$list" >"$words"

# name | lettrix-find arguments | the same search with grep
suite=(
    "position_lock|--slot 3=a:pos|grep -E '^..a'"
    "required_counts|--slot 1=e --slot 2=e --slot 3=s|grep 'e.*e' | grep s"
    "relative_pattern|--slot 2=t:rel --slot 4=r:rel|grep 't.r'"
    "end_lock_ing|--end --slot 10=i:pos --slot 11=n:pos --slot 12=g:pos|grep 'ing\$'"
    "not_letters|--slot 1=o --slot 2=e:not --slot 3=a:not|grep -P '^(?=.*o)[^ea]*\$'"
    "length_only|--length 7|grep -E '^.{7}\$'"
    "every_word|--slot 1=_|grep ''"
    "mix|--slot 2=r:pos --slot 4=n:rel --slot 6=e:rel --slot 8=s:not --length 8 --longer|grep -P '^(?=.{8})(?!.*s).r.*n.e'"
    "pattern_crossword|'?r?s??e'|grep -E '^.r.s..e\$'"
    "pattern_suffix|'*ing'|grep -E 'ing\$'"
    "pattern_classes|'[bcd]@#@*'|grep -E '^[bcd][aeiou][b-df-hj-np-tv-z][aeiou]'"
    "pattern_inner_star|'un*able'|grep -E '^un.*able\$'"
    "literal_tion|'*tion*'|grep tion"
    "literal_ology|'*ology'|grep 'ology\$'"
    "literal_qu|'*qu*'|grep qu"
    "literal_ness|'*ness'|grep 'ness\$'"
)

# Median wall time of one run of a command line, in microseconds, for two
# command lines run in turn; prints "A B".
median_pair_us() {
    local first=$1 second=$2 i start
    local -a a=() b=()
    for ((i = 0; i < runs; i++)); do
        start=${EPOCHREALTIME/./}
        eval "$first" >"$scratch/timed.out" || true
        a+=($((${EPOCHREALTIME/./} - start)))
        start=${EPOCHREALTIME/./}
        eval "$second" >"$scratch/timed.out" || true
        b+=($((${EPOCHREALTIME/./} - start)))
    done
    echo "$(printf '%s\n' "${a[@]}" | sort -n | sed -n "$((runs / 2 + 1))p")" \
        "$(printf '%s\n' "${b[@]}" | sort -n | sed -n "$((runs / 2 + 1))p")"
}

# Mean processor time of one run, in microseconds, or nothing without perf.
cpu_us() {
    local ms
    ms=$(perf stat -x, -e task-clock -r "$runs" bash -c "$1 >'$scratch/timed.out'" 2>&1 >/dev/null | tail -1 | cut -d, -f1)
    [[ "$ms" =~ ^[0-9.]+$ ]] && awk -v m="$ms" -v s="$shell_ms" 'BEGIN { printf "%d", (m - s) * 1000 }'
}
have_perf=0
if shell_ms=$(perf stat -x, -e task-clock -r "$runs" bash -c : 2>&1 >/dev/null | tail -1 | cut -d, -f1) &&
    [[ "$shell_ms" =~ ^[0-9.]+$ ]]; then
    have_perf=1
fi

read -r true_us _ < <(median_pair_us /bin/true /bin/true)
true_cpu=-
[ $have_perf = 1 ] && true_cpu=$(cpu_us /bin/true)

printf '%-20s %7s %11s %9s %6s %10s %9s %6s\n' query words lettrix_us grep_us ratio \
    lettrix_cpu grep_cpu ratio
status=0
worst=0
for entry in "${suite[@]}"; do
    IFS='|' read -r name arguments _ <<<"$entry"
    pipeline="${entry#*|*|}"
    find_command="'$program' --words '$words' $arguments"
    grep_command="<'$words' $pipeline"
    eval "$find_command" >"$scratch/find.out" || true
    eval "$grep_command" >"$scratch/grep.out" || true
    if ! cmp -s "$scratch/find.out" "$scratch/grep.out"; then
        echo "vs-grep: $name: lettrix-find and grep disagree" >&2
        diff "$scratch/find.out" "$scratch/grep.out" | head -5 >&2
        status=1
    fi
    read -r find_us grep_us < <(median_pair_us "$find_command" "$grep_command")
    ratio=$(awk -v f="$find_us" -v g="$grep_us" 'BEGIN { printf "%.2f", f / (g > 0 ? g : 1) }')
    worst=$(awk -v r="$ratio" -v w="$worst" 'BEGIN { print (r > w ? r : w) }')
    find_cpu=- grep_cpu=- cpu_ratio=-
    if [ $have_perf = 1 ]; then
        find_cpu=$(cpu_us "$find_command")
        grep_cpu=$(cpu_us "$grep_command")
        cpu_ratio=$(awk -v f="$find_cpu" -v g="$grep_cpu" 'BEGIN { printf "%.2f", f / (g > 0 ? g : 1) }')
    fi
    printf '%-20s %7d %11d %9d %6s %10s %9s %6s\n' "$name" "$(wc -l <"$scratch/find.out")" \
        "$find_us" "$grep_us" "$ratio" "$find_cpu" "$grep_cpu" "$cpu_ratio"
done
printf '%-20s %7s %11d %9d %6s %10s %9s\n' "true (process start)" - "$true_us" "$true_us" "" \
    "$true_cpu" "$true_cpu"
echo "ratio = lettrix-find / grep, whole processes (below 1: lettrix-find is faster); wall time:"
echo "median of $runs runs; cpu: mean task-clock of $runs runs. Highest wall ratio $worst"
exit $status
