#!/usr/bin/env bash
# Installs the built tree into a temporary root, the way a user or the Debian
# package would, and checks that the installed programs work from there.
#
#   check-install.sh prefix BUILD_DIR SOURCE_DIR   cmake --install --prefix
#   check-install.sh deb    BUILD_DIR SOURCE_DIR   cpack, then dpkg-deb -x
#
# The programs find their data through their own resolved path, so the point
# is to run them through the installed links, from an unrelated directory, and
# to prove that they read the installed word list and no other.
set -euo pipefail

mode="$1"
build="$(cd "$2" && pwd)"
source="$(cd "$3" && pwd)"

work="$(mktemp -d)"

# Every install of the build tree, cpack's included, rewrites the build's
# install_manifest.txt. A user who installed from this tree uninstalls with
# that list, so it is put back as it was.
manifest="$build/install_manifest.txt"
if [ -f "$manifest" ]; then
    cp -p "$manifest" "$work/manifest.saved"
fi
restore() {
    if [ -f "$work/manifest.saved" ]; then
        cp -p "$work/manifest.saved" "$manifest"
    else
        rm -f "$manifest"
    fi
    rm -rf "$work"
}
trap restore EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
pass() { echo "ok: $*"; }

# The window program is built only with the Qt window part enabled; the
# desktop files come with it.
with_window=0
[ -x "$build/bin/lettrix" ] && with_window=1

# Runs the installed lettrix-find and prints the count it answers, or -1
# (with the reason on standard error) when it gives no count; the caller
# judges the number.
count_words() {
    local program="$1"
    shift
    local output status=0
    output="$(cd / && "$program" "$@" --count 2>&1)" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "  $program $* --count exited with $status: $output" >&2
        echo -1
        return
    fi
    if ! [[ "$output" =~ ^[0-9]+$ ]]; then
        echo "  $program $* --count printed '$output', not a number" >&2
        echo -1
        return
    fi
    echo "$output"
}

check_layout() {
    local prefix="$1" pkgdir="$1/lib/lettrix"
    local programs=(lettrix-find)
    [ "$with_window" -eq 1 ] && programs+=(lettrix)

    for data in wordm.txt commonness.txt "How to use.rtf" SCOWL-COPYRIGHT.txt; do
        if cmp -s "$source/data/$data" "$pkgdir/$data"; then
            pass "$data installed unchanged"
        else
            fail "$pkgdir/$data is missing or differs from data/$data"
        fi
    done

    # The index of WordNet's definitions is made by the build where WordNet
    # was installed; when the build made it, it must be installed as made.
    if [ -f "$build/bin/wordnet-glosses.txt" ]; then
        if cmp -s "$build/bin/wordnet-glosses.txt" "$pkgdir/wordnet-glosses.txt"; then
            pass "wordnet-glosses.txt installed unchanged"
        else
            fail "$pkgdir/wordnet-glosses.txt is missing or differs from the one built"
        fi
    fi

    for program in "${programs[@]}"; do
        local link="$prefix/bin/$program" target
        if [ ! -x "$pkgdir/$program" ] || [ -L "$pkgdir/$program" ]; then
            fail "$pkgdir/$program is not an installed program"
            continue
        fi
        if [ ! -L "$link" ]; then
            fail "$link is not a symbolic link"
            continue
        fi
        # An absolute link would point outside a staged (DESTDIR) root.
        target="$(readlink "$link")"
        case "$target" in
            /*) fail "$link points to the absolute path $target" ;;
            *) pass "$link -> $target" ;;
        esac
        if [ "$(readlink -f "$link")" != "$(readlink -f "$pkgdir/$program")" ]; then
            fail "$link does not resolve to $pkgdir/$program"
        fi
    done
}

# The text of a stand-alone "License: NAME" paragraph of a Debian copyright
# file, its continuation lines turned back into lines, empty ones dropped.
license_text() {
    awk -v name="License: $2" '
        $0 == name { getline; if (/^ /) inside = 1 }
        inside && !/^ / { exit }
        inside { sub(/^ /, ""); if ($0 != ".") print }
    ' "$1"
}
plain_lines() { sed 's/[[:space:]]*$//' "$1" | sed '/^$/d'; }

check_copyright() {
    local copyright="$1/share/doc/lettrix/copyright"
    if [ ! -f "$copyright" ]; then
        fail "no copyright file at $copyright"
        return
    fi
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
        "$copyright" || fail "the copyright file does not name its format"
    if diff <(license_text "$copyright" Expat) <(plain_lines "$source/LICENSE") >/dev/null; then
        pass "the copyright file holds LICENSE"
    else
        fail "the copyright file's Expat licence differs from LICENSE"
    fi
    if diff <(license_text "$copyright" SCOWL) <(plain_lines "$source/data/SCOWL-COPYRIGHT.txt") \
        >/dev/null; then
        pass "the copyright file holds the word list's notice"
    else
        fail "the copyright file's SCOWL notice differs from data/SCOWL-COPYRIGHT.txt"
    fi
}

check_finder() {
    local prefix="$1" pkgdir="$1/lib/lettrix" count expected
    if [ ! -f "$pkgdir/wordm.txt" ]; then
        fail "no installed word list to search"
        return
    fi
    expected="$(grep -c '^q' "$pkgdir/wordm.txt")"

    count="$(count_words "$prefix/bin/lettrix-find" --slot 1=q:pos)"
    if [ "$count" -gt 0 ] && [ "$count" -eq "$expected" ]; then
        pass "lettrix-find through the installed link counts $count q-words"
    else
        fail "lettrix-find through the installed link counted $count, the list holds $expected q-words"
    fi

    # A link of the user's own, to the installed link, must reach the same
    # directory: the program resolves the whole chain.
    mkdir -p "$work/elsewhere"
    ln -s "$prefix/bin/lettrix-find" "$work/elsewhere/lf"
    count="$(count_words "$work/elsewhere/lf" --slot 1=q:pos)"
    if [ "$count" -eq "$expected" ]; then
        pass "a chain of links reaches the installed word list"
    else
        fail "through a chain of links lettrix-find counted $count, expected $expected"
    fi

    # Swap in a tiny list: the count must follow the installed file, which
    # rules out a program that still reads a copy in the build tree.
    mv "$pkgdir/wordm.txt" "$work/wordm.saved"
    printf 'qat\r\nquay\r\nzebra\r\n' >"$pkgdir/wordm.txt"
    count="$(count_words "$prefix/bin/lettrix-find" --slot 1=q:pos)"
    if [ "$count" -eq 2 ]; then
        pass "lettrix-find reads the installed word list"
    else
        fail "with a two-q-word list installed lettrix-find counted $count"
    fi
    mv "$work/wordm.saved" "$pkgdir/wordm.txt"
}


check_window() {
    local prefix="$1" status=0
    [ "$with_window" -eq 1 ] || return 0
    # Still running after a few seconds: the installed program found its Qt
    # libraries and platform plugin and is waiting for the user. (A missing
    # word list would also keep it waiting, behind a modal message, so this
    # does not prove that the window found its files.)
    (cd / && QT_QPA_PLATFORM=offscreen timeout 5 "$prefix/bin/lettrix" >"$work/window.log" 2>&1) ||
        status=$?
    if [ "$status" -eq 124 ]; then
        pass "the window program starts through the installed link"
    else
        fail "the window program exited with $status: $(cat "$work/window.log")"
    fi
}

# The names that tie the desktop entry, the icon and the metadata together
# are checked here; the validators check each file's own form.
check_desktop() {
    local prefix="$1" share="$1/share" desktop metainfo launched icon
    [ "$with_window" -eq 1 ] || return 0
    desktop="$share/applications/lettrix.desktop"
    metainfo=("$share"/metainfo/*.metainfo.xml)
    if [ ! -f "$desktop" ] || [ ! -f "${metainfo[0]}" ]; then
        fail "desktop entry or metadata not installed"
        return
    fi

    launched="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
    if [ -x "$prefix/bin/$launched" ]; then
        pass "Exec=$launched is an installed command"
    else
        fail "the desktop entry starts '$launched', which is not in $prefix/bin"
    fi
    icon="$(sed -n 's/^Icon=//p' "$desktop")"
    if [ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ]; then
        pass "Icon=$icon is installed"
    else
        fail "the desktop entry's icon '$icon' is not installed"
    fi
    if grep -q "<launchable type=\"desktop-id\">lettrix.desktop</launchable>" "${metainfo[0]}"; then
        pass "the metadata launches lettrix.desktop"
    else
        fail "the metadata does not name lettrix.desktop as its launchable"
    fi
    local id
    id="$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "${metainfo[0]}")"
    if [ "$(basename "${metainfo[0]}")" = "$id.metainfo.xml" ]; then
        pass "metadata file named after $id"
    else
        fail "metadata file $(basename "${metainfo[0]}") is not named after its id '$id'"
    fi

    if command -v desktop-file-validate >/dev/null; then
        if desktop-file-validate "$desktop"; then
            pass "desktop-file-validate"
        else
            fail "desktop-file-validate rejects $desktop"
        fi
    else
        echo "skipped: desktop-file-validate is not installed"
    fi
    if command -v appstreamcli >/dev/null; then
        if appstreamcli validate --no-net "${metainfo[0]}" >"$work/as.log" 2>&1; then
            pass "appstreamcli validate"
        else
            fail "appstreamcli validate: $(cat "$work/as.log")"
        fi
        # The tree check also finds the desktop entry the metadata launches.
        if appstreamcli validate-tree --no-net "$(dirname "$share")" >"$work/as.log" 2>&1; then
            pass "appstreamcli validate-tree"
        else
            fail "appstreamcli validate-tree: $(cat "$work/as.log")"
        fi
    else
        echo "skipped: appstreamcli is not installed"
    fi
}

# A manual page, when the build could make it (help2man was found): it is
# installed where man looks under the prefix and shows its sections.
#   check_page PREFIX BUILT INSTALLED "MAN ARGS" TEXT...
# BUILT is the page in the build tree, INSTALLED its path under PREFIX, and
# every TEXT must appear in what man shows.
check_page() {
    local prefix="$1" built="$2" installed="$3" page="$1/$3" args="$4"
    shift 4
    [ -f "$built" ] || { echo "skipped: the build made no page for man $args"; return 0; }
    if [ ! -f "$page" ]; then
        fail "the manual page is not installed at $page"
        return
    fi
    pass "manual page $installed installed"
    command -v man >/dev/null || { echo "skipped: man is not installed"; return 0; }
    local shown text
    # shellcheck disable=SC2086 # the section and the name are two words
    shown="$(cd / && MANPATH="$prefix/share/man" MANPAGER=cat MANWIDTH=80 man $args 2>&1)"
    for text in "$@"; do
        if [[ "$shown" != *"$text"* ]]; then
            fail "man $args does not show $text: $(printf '%s' "$shown" | head -3)"
            return
        fi
    done
    pass "man $args shows the page"
}

check_manual() {
    check_page "$1" "$build/cli/lettrix-find.1.gz" share/man/man1/lettrix-find.1.gz \
        lettrix-find "LETTRIX-FIND(1)" PATTERNS "EXIT STATUS" --anagram
}

check_window_manual() {
    [ "$with_window" -eq 1 ] || return 0
    check_page "$1" "$build/app/lettrix.6" share/man/man6/lettrix.6 "6 lettrix" \
        "LETTRIX(6)" --words "SEE ALSO"
}

check_package_fields() {
    local deb="$1" field value
    value="$(dpkg-deb -f "$deb" Package)"
    if [ "$value" = lettrix ]; then
        pass "Package: lettrix"
    else
        fail "Package is '$value'"
    fi
    for field in Maintainer Section Description Version; do
        [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has no $field field"
    done
    local depends
    depends="$(dpkg-deb -f "$deb" Depends)"
    local needed=(fonts-liberation2)
    [ "$with_window" -eq 1 ] && needed+=(libqt6core6 libqt6gui6 libqt6widgets6)
    for package in "${needed[@]}"; do
        [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
            fail "Depends lacks $package: $depends"
    done
    pass "Depends: $depends"
    # The definitions need WordNet's database, which is only recommended:
    # everything else works without it.
    local recommends
    recommends="$(dpkg-deb -f "$deb" Recommends)"
    if [[ ", $recommends," == *", wordnet-base,"* || ", $recommends," == *", wordnet-base "* ]]; then
        pass "Recommends: $recommends"
    else
        fail "Recommends lacks wordnet-base: $recommends"
    fi
    if dpkg-deb -c "$deb" | grep -q ' \./usr/local/'; then
        fail "the package installs under /usr/local"
    fi
}

case "$mode" in
    prefix)
        prefix="$work/prefix"
        cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
            { cat "$work/install.log" >&2; exit 1; }
        ;;
    deb)
        cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1 ||
            { cat "$work/cpack.log" >&2; exit 1; }
        debs=("$work"/deb/lettrix_*.deb)
        [ -f "${debs[0]}" ] || { echo "FAIL: cpack made no lettrix_*.deb" >&2; exit 1; }
        check_package_fields "${debs[0]}"
        dpkg-deb -x "${debs[0]}" "$work/root"
        prefix="$work/root/usr"
        ;;
    *)
        echo "usage: $0 prefix|deb BUILD_DIR SOURCE_DIR" >&2
        exit 2
        ;;
esac

check_layout "$prefix"
check_copyright "$prefix"
check_finder "$prefix"
check_manual "$prefix"
check_window "$prefix"
check_desktop "$prefix"
check_window_manual "$prefix"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
