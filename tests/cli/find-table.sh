#!/usr/bin/env bash
# Runs lettrix-find once for each row of a table of cases and checks its
# standard output and exit status, and its standard error where a row asks.
# Usage: find-table.sh PROGRAM FIXTURES TABLE
#
# The program runs as a copy in a folder of its own, beside the word list
# find-mixed.txt (as wordm.txt, its default list) and find-mixed-levels.txt
# (as commonness.txt), with the small WordNet of the fixtures: every row sees
# the same small, untidy list unless it names another.
#
# A row is one line: NAME | ARGUMENTS | INPUT | OUTPUT | STATUS | ERROR
#   ARGUMENTS  shell words, quotes allowed; $fixtures is the fixtures folder
#              and $scratch a folder that holds no word list
#   INPUT      standard input; \n, \t and \x20 stand for a line end, a tab
#              and a blank
#   OUTPUT     the whole standard output, written the same way (the last
#              line end left out)
#   STATUS     the exit status
#   ERROR      an extended regular expression standard error must match;
#              empty: standard error is not checked
# Blank lines and lines starting with # are skipped. A | cannot appear in a
# field.
set -u
program=$1
fixtures=$2
table=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

mkdir "$scratch/prog"
cp "$program" "$scratch/prog/lettrix-find"
cp "$fixtures/find-mixed.txt" "$scratch/prog/wordm.txt"
cp "$fixtures/find-mixed-levels.txt" "$scratch/prog/commonness.txt"
export WNSEARCHDIR="$fixtures/wordnet"

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

trimmed() {
    local text=$1
    text=${text#"${text%%[![:space:]]*}"}
    printf '%s' "${text%"${text##*[![:space:]]}"}"
}

run_row() {
    local name=$1 arguments=$2 input=$3 output=$4 status=$5 error=$6
    local -a argv
    # The table is the project's own, so its arguments may be read as shell
    # words: quotes keep blanks and pattern characters in one argument.
    eval "argv=($arguments)" || {
        fail "$name: cannot read the arguments [$arguments]"
        return
    }
    local got rc
    got=$(printf '%b' "$input" | "$scratch/prog/lettrix-find" "${argv[@]}" 2>"$scratch/err")
    rc=$?
    local want
    want=$(printf '%b' "$output")
    [ "$rc" = "$status" ] || fail "$name: status $rc, expected $status [$(cat "$scratch/err")]"
    [ "$got" = "$want" ] || fail "$name: output [$got], expected [$want]"
    if [ -n "$error" ] && ! grep -Eq -- "$error" "$scratch/err"; then
        fail "$name: standard error [$(cat "$scratch/err")] does not match [$error]"
    fi
}

rows=0
while IFS= read -r line || [ -n "$line" ]; do
    [[ -z "$(trimmed "$line")" || "$line" == \#* ]] && continue
    IFS='|' read -r name arguments input output status error extra <<<"$line"
    if [ -n "${extra:-}" ] || [ -z "$(trimmed "${status:-}")" ]; then
        fail "row not of six fields: [$line]"
        continue
    fi
    rows=$((rows + 1))
    run_row "$(trimmed "$name")" "$(trimmed "$arguments")" "$(trimmed "$input")" \
        "$(trimmed "$output")" "$(trimmed "$status")" "$(trimmed "$error")"
done <"$table"
# A table that could not be read must not pass as one without failures.
[ "$rows" -gt 0 ] || fail "no row read from $table"
[ "$failures" = 0 ]
