#!/usr/bin/env bash
# Runs every console example of the README (a line "$ lettrix-find ..." and
# the output under it) and every example of --help, as a user would type
# them beside the program's own data, and compares what they print.
# Usage: readme-examples.sh PROGRAM README
# Skipped (status 77) without the WordNet database the examples read.
set -u
program=$1
readme=$2
[ -e /usr/share/wordnet/data.noun ] || exit 77
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
ln -s "$program" "$bin/lettrix-find"
export PATH="$bin:$PATH"
unset WNSEARCHDIR
failures=0
examples=0

check() {
    local command=$1 want=$2 got
    examples=$((examples + 1))
    got=$(bash -c "$command" 2>/dev/null)
    [ "$got" = "$want" ] || {
        echo "FAIL: $command" >&2
        diff <(printf '%s\n' "$want") <(printf '%s\n' "$got") >&2
        failures=$((failures + 1))
    }
}

# The README's console blocks: a command, then its output up to the next
# command or the end of the block.
command="" want="" inside=false
while IFS= read -r line || [ -n "$line" ]; do
    if [ "$line" = '```console' ]; then
        inside=true command="" want=""
        continue
    fi
    $inside || continue
    if [[ "$line" == '```' || "$line" == '$ '* ]]; then
        [ -n "$command" ] && check "$command" "$want"
        command="" want=""
        [ "$line" = '```' ] && inside=false && continue
        command=${line#'$ '}
        continue
    fi
    want+="${want:+$'\n'}$line"
done <"$readme"

# --help's examples must each print something, and without an error.
while IFS= read -r line; do
    examples=$((examples + 1))
    got=$(bash -c "$line" 2>/dev/null)
    status=$?
    if [ -z "$got" ] || [ "$status" -gt 1 ]; then
        echo "FAIL: the --help example finds nothing: $line" >&2
        failures=$((failures + 1))
    fi
done < <(lettrix-find --help | sed -n 's/^  \(lettrix-find .*\)$/\1/p')

# A README that could not be read must not pass as one without failures.
[ "$examples" -gt 10 ] || { echo "FAIL: only $examples examples read" >&2; exit 1; }
[ "$failures" = 0 ]
