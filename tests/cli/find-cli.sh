#!/usr/bin/env bash
# Runs the built lettrix-find as a user would and checks its output, its exit
# status and its messages. Usage: find-cli.sh PROGRAM FIXTURES GROUP
set -u
program=$1
fixtures=$2
group=$3
small="$fixtures/find-small.txt"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# expect NAME STATUS STDOUT -- ARGS...: stdout (with LF line ends) and status.
expect() {
    local name=$1 status=$2 want=$3
    shift 4
    local got rc
    got=$("$program" "$@" 2>"$scratch/err")
    rc=$?
    [ "$rc" = "$status" ] || fail "$name: status $rc, expected $status ($(cat "$scratch/err"))"
    [ "$got" = "$want" ] || fail "$name: output [$got], expected [$want]"
}

# expect_error NAME STDERR-PATTERN -- ARGS...: status 2, no output, one line.
expect_error() {
    local name=$1 pattern=$2
    shift 3
    local got rc
    got=$("$program" "$@" 2>"$scratch/err" </dev/null)
    rc=$?
    [ "$rc" = 2 ] || fail "$name: status $rc, expected 2"
    [ -z "$got" ] || fail "$name: printed [$got] on standard output"
    [ "$(wc -l <"$scratch/err")" = 1 ] || fail "$name: not one line: [$(cat "$scratch/err")]"
    grep -q -- "$pattern" "$scratch/err" || fail "$name: [$(cat "$scratch/err")] lacks [$pattern]"
}

nl=$'\n'
case $group in
output)
    expect "position lock" 0 "sing${nl}singing${nl}string" -- --words "$small" --slot 1=s:pos
    expect "relative a?e" 0 "ape${nl}aye${nl}cake${nl}place" -- \
        --words "$small" --slot 1=a:rel --slot 3=e:rel
    expect "required e twice" 0 "bee${nl}eerie${nl}queen${nl}tree" -- \
        --words "$small" --slot 1=E --slot 2=e
    expect "end lock" 0 "bass${nl}mass" -- --words "$small" --end --slot 10=a:pos --slot 12=s:pos
    expect "end lock ing" 0 "king${nl}ring${nl}sing${nl}singing${nl}string" -- \
        --words "$small" --end --slot 10=i:pos --slot 11=n:pos --slot 12=g:pos
    expect "--end dropped without a lock" 0 "king${nl}ring${nl}sing${nl}singing${nl}string" -- \
        --words "$small" --end --slot 1=i --slot 2=n --slot 3=g
    expect "NOT letters" 0 "as${nl}bass${nl}gas${nl}mass" -- \
        --words "$small" --slot 1=s --slot 2=e:not --slot 3=i:not --slot 4=p:not --slot 5=t:not
    expect "NOT at a position" 0 "place" -- --words "$small" --slot 2=p --slot 1=a:pos,not
    expect "length 2 or shorter" 0 "ae${nl}as" -- --words "$small" --length 1 --shorter
    expect "length 2.9 reads 2" 0 "ae${nl}as" -- --words "$small" --length 2.9
    expect "length beyond double" 1 "" -- --words "$small" --length "1$(printf '0%.0s' {1..400})"
    expect "blank slot finds every word" 0 "$(tr -d '\r' <"$small")" -- --words "$small" --slot "1= "
    expect "q stretch ends on the first r word" 0 "quack${nl}queen${nl}quiz" -- \
        --words "$small" --slot 1=Q:pos
    expect "default list beside the program" 0 "quack" -- \
        --slot 1=q:pos --slot 3=a:pos --slot 4=c:pos --slot 5=k:pos --length 5
    ;;
count)
    expect "count" 0 "3" -- --words "$small" --count --slot 1=s:pos
    expect "count of none" 1 "0" -- --words "$small" --count --slot 1=x:pos
    expect "none found" 1 "" -- --words "$small" --slot 1=z --slot 2=z
    ;;
errors)
    expect_error "no criterion" "^You must enter a search criteria first$" -- --words "$small"
    expect_error "flags alone are no criterion" "^You must enter a search criteria first$" -- \
        --shorter --end
    expect_error "unknown option" "unknown option '--colour'" -- --colour --slot 1=a
    expect_error "slot out of range" "slot number must be 1 to 12" -- --slot 13=a
    expect_error "slot zero" "slot number must be 1 to 12" -- --slot 0=a
    expect_error "not a letter" "not a letter" -- --slot 2=7
    expect_error "accented letter" "not a letter" -- --slot 2=é
    expect_error "unknown flag" "unknown flag 'lock'" -- --slot 2=a:lock
    expect_error "rel with not" "--slot 4: the relative lock" -- --slot 4=a:rel,not
    expect_error "rel with pos" "--slot 4: the relative lock" -- --slot 4=a:pos,rel
    expect_error "slot twice" "--slot 2: slot given twice" -- --slot 2=a --slot 2=b
    expect_error "missing value" "needs a value" -- --slot
    expect_error "missing word list" "nothing-here.txt" -- --words "$scratch/nothing-here.txt" --slot 1=a
    expect_error "word list is a directory" "directory" -- --words "$scratch" --slot 1=a
    expect_error "missing set" "nothing-here.txt" -- --within "$scratch/nothing-here.txt" --slot 1=a
    truncate -s 300M "$scratch/huge.txt"
    expect_error "huge word list" "too large" -- --words "$scratch/huge.txt" --slot 1=a
    truncate -s 70M "$scratch/huge-set.txt"
    expect_error "huge set" "larger than" -- --within "$scratch/huge-set.txt" --slot 1=a
    seq 1 178000 >"$scratch/big-set.txt"
    expect_error "set larger than a run can find" "178000 words" -- \
        --within "$scratch/big-set.txt" --slot "1= "
    printf 'ab\0cd\377\n\0\0\0\nzz\n' >"$scratch/binary.txt"
    expect "binary bytes are just bytes" 0 "zz" -- --words "$scratch/binary.txt" --slot 1=z
    ;;
within)
    got=$("$program" --words "$small" --slot 1=s:pos | "$program" --within - --slot 3=n)
    [ "$got" = "sing${nl}singing${nl}string" ] || fail "pipe: [$got]"
    got=$("$program" --words "$small" --slot 1=s:pos | "$program" --within - --slot 2=t:pos)
    [ "$got" = "string" ] || fail "narrowing pipe: [$got]"
    expect "set file with CR LF, in set order" 0 "bass${nl}mass${nl}gas${nl}as" -- \
        --within "$fixtures/find-set.txt" --slot 1=a --slot 2=s
    expect "set ignores a position-locked first letter's stretch" 0 "tree" -- \
        --within "$fixtures/find-set.txt" --slot 1=t:pos
    expect "set: empty line is the empty word" 0 "$(tr -d '\r' <"$fixtures/find-set.txt")" -- \
        --within "$fixtures/find-set.txt" --slot "1=_"
    got=$(printf '' | "$program" --within - --slot 1=a --count)
    [ $? = 1 ] && [ "$got" = 0 ] || fail "empty set: [$got]"
    ;;
capacity)
    seq 1 174005 | sed 's/^/a/' >"$scratch/over.txt"
    got=$("$program" --words "$scratch/over.txt" --slot 1=a:pos --count 2>"$scratch/err")
    rc=$?
    [ "$rc" = 0 ] && [ "$got" = 174000 ] || fail "over capacity: status $rc, count [$got]"
    grep -q "warning: .*over.txt\" holds more than 174000 words; the 5 after them were ignored" \
        "$scratch/err" || fail "over capacity warning: [$(cat "$scratch/err")]"
    ;;
link)
    # Installed programs are reached through a link in bin/; the word list
    # lies beside the real program, not beside the link.
    mkdir "$scratch/bin"
    ln -s "$program" "$scratch/bin/lettrix-find"
    got=$("$scratch/bin/lettrix-find" --slot 1=q:pos --slot 3=a:pos --slot 4=c:pos --slot 5=k:pos \
        --length 5)
    [ "$got" = quack ] || fail "through a link: [$got]"
    ;;
tools)
    # A sorted list with every initial.
    printf '%s\r\n' a bee cat dog eel fig gnu hat ink jam kit level mom nun owl pots \
        qua rat stop tab urn vat wit xi yak zoo abcdefghijklmnopqrstuv \
        abcdefghijklmnopqrstuvw | sort >"$scratch/tools.txt"
    expect "reversals" 0 "$(printf '%s\n' a level mom nun pots stop)" -- \
        --words "$scratch/tools.txt" --reversals
    expect "reversals counted" 0 6 -- --words "$scratch/tools.txt" --reversals --count
    # Lists that lack initials: the words past the gap are found all the same.
    printf '%s\n' smackings soh sos yaps zacks >"$scratch/gaps.txt"
    expect "reversals past missing initials" 0 "sos" -- --words "$scratch/gaps.txt" --reversals
    printf '%s\n' ab ba cd dc x y z >"$scratch/gaps.txt"
    expect "reversals with few initials" 0 "$(printf '%s\n' ab ba cd dc x y z)" -- \
        --words "$scratch/gaps.txt" --reversals
    printf 'bee\r\ncat\r\n' >"$scratch/none.txt"
    expect "no reversal" 1 "" -- --words "$scratch/none.txt" --reversals
    got=$("$program" --words "$scratch/tools.txt" --histogram | cat -A)
    want=$(printf '%s\n' " 2 :   1 " " 3 :   21 " " 4 :   2 " " 5 :   1 "; for l in $(seq 6 21); do
        echo " $l :   0 "; done; echo " 22 :   1 "; echo ""; echo "Total words above:   26 ")
    [ "$got" = "$(printf '%s\n' "$want" | cat -A)" ] || fail "histogram: [$got]"
    printf '' >"$scratch/empty.txt"
    got=$("$program" --words "$scratch/empty.txt" --histogram | tail -1)
    [ "$got" = "Total words above:   0 " ] || fail "empty histogram: [$got]"
    expect_error "histogram of a missing list" 'Cannot read' -- --words "$scratch/nope" --histogram
    ;;
exits)
    # Every kind of output to a full device: status 2 and the reason, never
    # a success with the words lost.
    printf '%s\n' level pots stop >"$scratch/reversible.txt"
    for args in "find:--slot 1=s:pos" "count:--slot 1=s:pos --count" "reversals:--reversals" \
        "histogram:--histogram" "help:--help" "version:--version"; do
        read -r -a argv <<<"${args#*:}"
        list=$small
        [ "${args%%:*}" = reversals ] && list=$scratch/reversible.txt
        "$program" --words "$list" "${argv[@]}" >/dev/full 2>"$scratch/err"
        rc=$?
        [ "$rc" = 2 ] || fail "${args%%:*} to a full device: status $rc"
        grep -q "^lettrix-find: cannot write the output$" "$scratch/err" ||
            fail "${args%%:*} to a full device: [$(cat "$scratch/err")]"
    done
    got=$("$program" --help 2>"$scratch/err")
    rc=$?
    [ "$rc" = 0 ] && [ ! -s "$scratch/err" ] || fail "--help: status $rc [$(cat "$scratch/err")]"
    [[ $(head -1 <<<"$got") == "Usage: lettrix-find "* ]] || fail "--help: [$got]"
    for option in --words --length --shorter --longer --end --within --count --slot \
        --reversals --histogram; do
        grep -q -- "^  $option" <<<"$got" || fail "--help does not explain $option"
    done
    got=$("$program" --version 2>"$scratch/err")
    rc=$?
    [ "$rc" = 0 ] && [ ! -s "$scratch/err" ] || fail "--version: status $rc [$(cat "$scratch/err")]"
    [[ $got =~ ^lettrix-find\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version: [$got]"
    expect_error "set is a directory" 'word set .*: it is a directory' -- --within "$scratch" --slot 1=a
    ;;
*)
    fail "unknown group $group"
    ;;
esac
[ "$failures" = 0 ]
