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
tab=$'\t'
case $group in
pipes)
    # A streamed list or set may be a pipe or <(...): it is read once, and
    # only what must be measured needs a regular file.
    expect "a list through <(...)" 0 "sing${nl}singing${nl}string" -- \
        --words <(cat "$small") --slot 1=s:pos
    expect "a set through <(...)" 0 "sing" -- --within <(printf 'sing\nking\n') 's*'
    expect "--why over a pipe" 0 "sing fits${nl}pattern \"s???\": ok${nl}in the word list" -- \
        --words <(cat "$small") 's???' --why sing
    expect "--near over a pipe" 0 "king${tab}pattern \"s?ng\": needs s first; king has k${nl}ring${tab}pattern \"s?ng\": needs s first; ring has r" -- \
        --words <(cat "$small") 's?ng' --near
    expect "--phrase over a pipe" 0 "bee ten" -- --words <(cat "$small") --anagram benete --phrase 2
    got=$(printf 'at\ncat\nats\n' | "$program" --words - --hooks at 2>/dev/null)
    [ "$got" = "at${tab}c${tab}s" ] || fail "hooks of a piped list: [$got]"
    got=$(cat "$small" | "$program" --words - 's???' --why sing)
    [ "$got" = "sing fits${nl}pattern \"s???\": ok${nl}in the word list" ] || fail "--why of a piped list: [$got]"
    ;;
output)
    expect "position lock" 0 "sing${nl}singing${nl}string" -- --words "$small" --slot 1=s:pos
    expect "relative a?e" 0 "ape${nl}aye${nl}cake${nl}place" -- \
        --words "$small" --slot 1=a:rel --slot 3=e:rel
    expect "required e twice" 0 "bee${nl}eerie${nl}queen${nl}tree" -- \
        --words "$small" --slot 1=E --slot 2=e
    expect "end lock" 0 "bass${nl}mass" -- --words "$small" --end --slot 10=a:pos --slot 12=s:pos
    expect "end lock ing" 0 "king${nl}ring${nl}sing${nl}singing${nl}string" -- \
        --words "$small" --end --slot 10=i:pos --slot 11=n:pos --slot 12=g:pos
    expect_error "--end without a lock" "^lettrix-find: --end needs a position lock" -- \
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
    expect_error "no criterion" "^lettrix-find: nothing to search for: " -- --words "$small"
    expect_error "flags alone are no criterion" "^lettrix-find: nothing to search for: " -- \
        --count --levels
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
    expect_error "huge set" "too large" -- --within "$scratch/huge-set.txt" --slot 1=a
    seq 1 178000 >"$scratch/big-set.txt"
    expect_error "set larger than a run can find" "178000 words" -- \
        --within "$scratch/big-set.txt" --slot "1= "
    printf 'ab\0cd\377\n\0\0\0\nzz\n' >"$scratch/binary.txt"
    expect_error "a list with NUL bytes is refused" "binary.txt\": it holds NUL bytes" -- \
        --words "$scratch/binary.txt" --slot 1=z
    expect_error "a set with NUL bytes is refused" "binary.txt\": it holds NUL bytes" -- \
        --within "$scratch/binary.txt" --slot 1=z
    ;;
within)
    got=$("$program" --words "$small" --slot 1=s:pos | "$program" --within - --slot 3=n)
    [ "$got" = "sing${nl}singing${nl}string" ] || fail "pipe: [$got]"
    got=$("$program" --words "$small" --slot 1=s:pos | "$program" --within - --slot 2=t:pos)
    [ "$got" = "string" ] || fail "narrowing pipe: [$got]"
    expect "set file with CR LF, in set order" 0 "bass${nl}mass${nl}gas${nl}as" -- \
        --within "$fixtures/find-set.txt" --slot 1=a --slot 2=s
    expect "set ignores a position-locked first letter's stretch" 0 "TREE${nl}tree" -- \
        --within "$fixtures/find-set.txt" --slot 1=t:pos
    expect "set: an empty line is no word" 0 "$(tr -d '\r' <"$fixtures/find-set.txt" | grep -v '^$')" -- \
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
    # A list out of order: searched whole, and said so once.
    printf '%s\n' apple banana cherry date egg fig grape pear ham ice jam kiwi lime mango nut \
        olive plum pots stop >"$scratch/unsorted.txt"
    unsorted="lettrix-find: \"$scratch/unsorted.txt\" is not in order: searches read the whole list"
    for args in "pear${nl}plum${nl}pots:--slot 1=p:pos" "pots${nl}stop:--reversals"; do
        read -r -a argv <<<"${args#*:}"
        got=$("$program" --words "$scratch/unsorted.txt" "${argv[@]}" 2>"$scratch/err")
        [ "$got" = "${args%%:*}" ] || fail "unsorted list, ${argv[*]}: [$got]"
        [ "$(cat "$scratch/err")" = "$unsorted" ] || fail "unsorted list: [$(cat "$scratch/err")]"
    done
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
        "histogram:--histogram" "help:--help" "version:--version" "why:s??? --why sing" \
        "near:s?ng --near" "phrase:--anagram sing --phrase 1"; do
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
    [ "$("$program" -h)" = "$got" ] || fail "-h is not --help"
    got=$("$program" --version 2>"$scratch/err")
    rc=$?
    [ "$rc" = 0 ] && [ ! -s "$scratch/err" ] || fail "--version: status $rc [$(cat "$scratch/err")]"
    [[ $got =~ ^lettrix-find\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version: [$got]"
    expect_error "set is a directory" 'word set .*: it is a directory' -- --within "$scratch" --slot 1=a
    ;;
query)
    # Beyond the grid. A copy of the program with a commonness file of its
    # own beside it, so that the levels are the test's and not the data's.
    mkdir "$scratch/prog"
    cp "$program" "$scratch/prog/lettrix-find"
    printf '%s\t%s\n' ape 35 bee 10 cake 20 eerie 80 king 20 place 10 queen 20 ring 50 \
        sing 20 singing 20 string 10 ten 10 tree 10 >"$scratch/prog/commonness.txt"
    program="$scratch/prog/lettrix-find"

    # Patterns: every element, whole-word anchoring, several at once, and
    # together with the grid.
    expect "pattern ?" 0 "ape${nl}aye" -- --words "$small" "a?e"
    expect "pattern . and either case" 0 "ape${nl}aye" -- --words "$small" "A.E"
    expect "pattern * anywhere" 0 "king${nl}ring${nl}sing${nl}singing${nl}string" -- \
        --words "$small" "*ing"
    expect "pattern * also empty" 0 "as${nl}bass${nl}gas${nl}mass" -- --words "$small" "*as*"
    expect "pattern anchored at both ends" 0 "ring" -- --words "$small" "ri?g"
    expect "pattern [set] and [^set]" 0 "bee${nl}gas${nl}rat${nl}ten${nl}zoo" -- \
        --words "$small" "[^a]??"
    expect "pattern [!set] with a range" 0 "rat${nl}ten${nl}zoo" -- --words "$small" "[!a-q]??"
    expect "pattern @ and #" 0 "ape${nl}aye" -- --words "$small" "@#@"
    expect "patterns combine" 0 "sing${nl}singing${nl}string" -- --words "$small" "*ing" "s*"
    expect "pattern and grid" 0 "sing" -- --words "$small" "*ing" --slot 1=s:pos --length 4
    expect "after -- a dash is a pattern" 1 "" -- --words "$small" -- "-*"
    expect "pattern counted" 0 5 -- --words "$small" "*ing" --count
    expect "pattern finds nothing" 1 "" -- --words "$small" "q??"

    # Letter tiles, blanks and repeats included.
    expect "anagram" 0 "tree" -- --words "$small" --anagram eter
    expect "anagram with a blank" 0 "bee" -- --words "$small" --anagram "?ee"
    expect "rack" 0 "ring${nl}sing" -- --words "$small" --rack singr
    expect "rack with a blank" 0 "as${nl}gas${nl}king${nl}ring${nl}sing${nl}string" -- \
        --words "$small" --rack "singr?"
    expect "with, a repeated letter" 0 "bee${nl}eerie${nl}queen${nl}tree" -- --words "$small" --with ee
    expect "without, with and the grid" 0 "sing${nl}singing${nl}string" -- \
        --words "$small" --without ae --with i --slot 1=s:pos
    expect "tiles within a set" 0 "bass${nl}mass" -- --within "$fixtures/find-set.txt" --with ss

    # Commonness, the orders and the output columns.
    expect "common" 0 "bee${nl}place${nl}string${nl}ten${nl}tree" -- \
        --words "$small" "*" --common 10
    expect "common alone is a criterion" 0 "bee${nl}place${nl}string${nl}ten${nl}tree" -- \
        --words "$small" --common 10
    expect "sort list" 0 "ae${nl}ape${nl}axxe${nl}aye${nl}cake${nl}place" -- \
        --words "$small" --with e --with a --sort list
    expect "sort common, ties in list order" 0 "place${nl}cake${nl}ape${nl}ae${nl}axxe${nl}aye" -- \
        --words "$small" --with ea --sort common
    expect "sort length, ties in list order" 0 "ae${nl}ape${nl}aye${nl}axxe${nl}cake${nl}place" -- \
        --words "$small" --with ea --sort length
    expect "sort alpha" 0 "as${nl}bass${nl}gas${nl}mass" -- \
        --within "$fixtures/find-set.txt" "*as*" --sort alpha
    expect "sort within a set keeps the set's order" 0 "bass${nl}mass${nl}gas${nl}as" -- \
        --within "$fixtures/find-set.txt" "*as*" --sort list
    expect "levels" 0 "king${tab}20${nl}zoo${tab}100" -- \
        --words "$small" "[kz]*" "?[io]*" --levels
    expect "count ignores the columns" 0 2 -- --words "$small" "[kz]*" --levels --define --count

    # Definitions from a small database in WordNet's format: a word in two
    # parts, a regular and an irregular inflection, and a word it lacks.
    printf '%s\r\n' cat cats geese ran zebra >"$scratch/define.txt"
    export WNSEARCHDIR="$fixtures/wordnet"
    expect "define" 0 "$(printf '%s\n' "cat${tab}(n.) a feline mammal; (v.) beat with a cat-o'-nine-tails" \
        "cats${tab}(n.) a feline mammal; (v.) beat with a cat-o'-nine-tails" \
        "geese${tab}(n.) web-footed migratory aquatic bird" \
        "ran${tab}(v.) move fast by using one's feet" "zebra${tab}")" -- \
        --words "$scratch/define.txt" "*" --define
    [ -s "$scratch/err" ] && fail "define: warned [$(cat "$scratch/err")]"
    expect "levels come before definitions" 0 "ran${tab}100${tab}(v.) move fast by using one's feet" -- \
        --words "$scratch/define.txt" "r*" --define --levels
    export WNSEARCHDIR="$scratch/no-wordnet"
    expect "define without a database" 0 "cat${tab}${nl}cats${tab}" -- --words "$scratch/define.txt" \
        "cat*" --define
    [ "$(wc -l <"$scratch/err")" = 1 ] && grep -q "warning: .*no-wordnet" "$scratch/err" ||
        fail "define without a database: [$(cat "$scratch/err")]"
    unset WNSEARCHDIR

    # Without the commonness file every word is level 100, said once.
    rm "$scratch/prog/commonness.txt"
    expect "levels without the file" 0 "king${tab}100${nl}ring${tab}100${nl}sing${tab}100" -- \
        --words "$small" "?ing" --levels --sort common
    [ "$(wc -l <"$scratch/err")" = 1 ] && grep -q "warning: .*commonness.txt" "$scratch/err" ||
        fail "levels without the file: [$(cat "$scratch/err")]"
    expect "common without the file" 1 "" -- --words "$small" "?ing" --common 80
    grep -q "commonness.txt" "$scratch/err" || fail "common without the file said nothing"
    expect "no level option, no warning" 0 "king${nl}ring${nl}sing" -- --words "$small" "?ing"
    [ -s "$scratch/err" ] && fail "a query without levels warned [$(cat "$scratch/err")]"

    # Errors: one line, status 2, nothing on standard output.
    expect_error "unclosed [" 'pattern "s\[ab": ' -- --words "$small" "s[ab"
    expect_error "unknown order" 'unknown order' -- --words "$small" "s*" --sort random
    expect_error "level not a whole number" 'whole number' -- --words "$small" --common 3.5
    expect_error "letters outside a-z" '--rack: letters "ab1"' -- --words "$small" --rack ab1
    expect_error "output options are no criterion" "^lettrix-find: nothing to search for: " -- \
        --words "$small" --levels --sort alpha --define
    ;;
games)
    # Word games, on a small list that is unsorted and has a capital, blank
    # lines, an apostrophe, a hyphen and an accented letter.
    games="$scratch/games.txt"
    printf '%s\r\n' starer moon Level mono refer civic '' at cat bat ate cats scat "don't" \
        e-mail "caf$(printf '\xc3\xa9')" tree eerie bee stainer retrains nastier retains rat tar \
        '' >"$games"

    expect "variables: a palindrome" 0 "Level${nl}refer${nl}civic" -- --words "$games" 12321
    expect "variables: first and last letter" 0 "Level${nl}refer${nl}civic${nl}eerie" -- \
        --words "$games" "1*1"
    expect "a variable is no literal letter" 1 "" -- --words "$games" "1e1"
    expect "only these letters" 0 "cat${nl}rat${nl}tar" -- --words "$games" --only tnoacr \
        --length 3 --longer
    expect "one e and only one" 0 "tar${nl}rat" -- --words "$games" --within /dev/stdin --with r \
        --most r <<<"$(printf '%s\n' tar starer rat)"
    expect "phrase" 0 "starer moon${nl}starer mono" -- --words "$games" --anagram astronomer \
        --phrase 2
    expect "phrase, each set once, longest first" 0 "cats at${nl}scat at" -- --words "$games" \
        --anagram atcats --phrase 2
    expect "enumeration" 0 "moon starer${nl}mono starer" -- --words "$games" --anagram astronomer \
        --enum 4,6
    expect "enumeration with a hyphen" 0 "moon-starer${nl}mono-starer" -- --words "$games" \
        --anagram astronomer --enum 4-6
    # The blank is the second r: it scores nothing.
    expect "phrase with a blank and a score" 0 "starer moon${tab}11${nl}starer mono${tab}11" -- \
        --words "$games" --anagram 'astronome?' --enum 6,4 --score --with n
    expect "phrase limit" 0 "starer moon" -- --words "$games" --anagram astronomer --phrase 2 \
        --max-results 1
    grep -q "stopped after 1 phrases (--max-results)" "$scratch/err" ||
        fail "phrase limit: [$(cat "$scratch/err")]"
    expect "hooks" 0 "at${tab}bcr${tab}e${nl}cat${tab}s${tab}s" -- --words "$games" --hooks "*" \
        --within /dev/stdin <<<"$(printf '%s\n' at cat)"
    expect "score, highest first" 0 "cats${tab}6${nl}scat${tab}6${nl}cat${tab}5${nl}bat${tab}5${nl}at${tab}2" -- \
        --words "$games" --rack catsb --score --sort score
    expect "longest first" 0 "stainer${nl}nastier${nl}retains${nl}ate${nl}rat${nl}tar${nl}at" -- \
        --words "$games" --rack retains --sort longest
    expect "blanks shown" 0 "stainer${tab}-${nl}retrains${tab}r${nl}nastier${tab}-${nl}retains${tab}-" -- \
        --words "$games" --rack 'retains?' --blanks --length 7 --longer
    # Tiles count the letters a-z only.
    expect "an apostrophe takes no tile" 0 "don't" -- --words "$games" --anagram dont
    expect "a blank takes no apostrophe" 1 "" -- --words "$games" --anagram 'dont?'
    expect "a hyphen takes no tile" 0 "e-mail" -- --words "$games" --anagram emial
    expect "an accented word matches no tiles" 1 "" -- --words "$games" --anagram 'caf?'

    expect_error "blanks without tiles" "--blanks needs --rack or --anagram" -- \
        --words "$games" --blanks "*"
    expect_error "too many words" "a phrase has 1 to 4 words" -- --words "$games" \
        --anagram astronomer --phrase 5
    # A sorted list: an unsorted one adds its own line on standard error.
    expect_error "enumeration of other letters" "the enumeration has 11 letters, the tiles 10" -- \
        --words "$small" --anagram astronomer --enum 5,6
    expect_error "phrase without an anagram" "--phrase needs the letters of one --anagram" -- \
        --words "$games" --phrase 2 --with e
    expect_error "limit without a phrase" "--max-results limits --phrase or --enum" -- \
        --words "$games" "*" --max-results 5
    expect_error "variables take few stars" "at most 4 stars" -- --words "$games" "*1*1*1*1*"
    ;;
meaning)
    # The search by meaning, phrases and enumerations on the small linked
    # WordNet of the meaning tests (whose definitions the installed index
    # does not cover: links only, after one warning).
    export WNSEARCHDIR="$fixtures/meaning"
    words="$scratch/meaning.txt"
    printf 'zebra\r\nocean\r\npaw\r\nCat\r\nlake\r\ntarn\r\n' >"$words"
    expect "related words only, closest first" 0 "Cat${nl}paw" -- --words "$words" --means feline
    expect "with the relation" 0 "Cat${tab}a kind of feline${nl}paw${tab}part of cat (a kind of feline)" \
        -- --words "$words" --means feline --relation
    expect "ties in list order, one step before two" 0 "ocean${nl}lake${nl}tarn" -- \
        --words "$words" --means "body of water"
    expect "another order wins" 0 "lake${nl}ocean${nl}tarn" -- \
        --words "$words" --means "body of water" --sort alpha
    expect "with a pattern" 0 "lake${nl}tarn" -- --words "$words" --means "body of water" '????'
    expect "nothing related" 1 "" -- --words "$words" --means calm
    expect "enumeration alone: one word" 0 "lake${nl}tarn" -- --words "$words" --enum 4
    expect "phrases after the words" 0 "Cat${nl}big apple${nl}body of water${nl}ice cream" -- \
        --words "$words" --phrases '[bci]*'
    expect "phrases by enumeration" 0 "big apple${nl}ice cream" -- --words "$words" --phrases --enum 3,5
    expect "hyphens" 0 "merry-go-round" -- --words "$words" --phrases --enum 5-2-5
    expect "hyphens are not blanks" 1 "" -- --words "$words" --phrases --enum 5,2,5
    expect "letters run together" 0 "ice cream" -- --words "$words" --phrases --anagram creamice
    expect "phrase by meaning" 0 "ice cream${tab}a kind of dessert" -- \
        --words "$words" --phrases --means "frozen dessert" --enum 3,5 --relation
    expect "phrases counted" 0 "2" -- --words "$words" --phrases --enum 3,5 --count
    got=$("$program" --words "$words" --means feline 2>&1 >/dev/null)
    [ "$(grep -c "wordnet-glosses.txt" <<<"$got")" = 1 ] || fail "one warning of the index: [$got]"
    expect_error "meaning order needs a text" "--sort meaning needs --means" -- \
        --words "$words" --sort meaning
    expect_error "relation needs a text" "--relation needs --means" -- --words "$words" --relation x
    expect_error "no content word" "no word to look up" -- --words "$words" --means "of the"
    expect_error "phrases within a set" "--phrases cannot be combined with --within" -- \
        --phrases --within -
    expect_error "phrases and reversals" "--phrases cannot be combined with --reversals" -- --phrases --reversals
    expect_error "bad enumeration" "--enum: " -- --words "$words" --enum 3,x
    # A damaged database: definitions where it still has them, and one warning.
    cp -r "$fixtures/meaning" "$scratch/damaged"
    head -c 3000 /dev/urandom >"$scratch/damaged/data.noun"
    got=$(WNSEARCHDIR="$scratch/damaged" "$program" --words "$words" --define '????' 2>&1 >/dev/null)
    [ "$(grep -c "$scratch/damaged" <<<"$got")" = 1 ] || fail "one warning naming the folder: [$got]"
    unset WNSEARCHDIR
    ;;
*)
    fail "unknown group $group"
    ;;
esac
[ "$failures" = 0 ]
