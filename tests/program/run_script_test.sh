#!/usr/bin/env bash
# scripts/run builds only what the window needs before it opens: the two
# programs and the data made for them, never every target (the tests and
# benchmarks are most of the build). Run in a copy of the script, with
# cmake and the setup step replaced by stand-ins that record what they are
# asked, so that nothing is built for real.
#
#   run_script_test.sh SCRIPTS_RUN
set -uo pipefail

run_script="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/tree/scripts" "$work/stubs" "$work/tree/build/default/bin"
# The other scripts too, which it may call; setup is replaced.
cp "$(dirname "$run_script")"/* "$work/tree/scripts/"
printf '#!/bin/sh\nexit 0\n' >"$work/tree/scripts/setup"
printf '#!/bin/sh\necho "window $*"\n' >"$work/tree/build/default/bin/lettrix"
cat >"$work/stubs/cmake" <<STUB
#!/bin/sh
echo "\$*" >>"$work/calls"
case "\$*" in
    *"--target help"*) printf 'all: phony\nlettrix: phony\nlettrix-find: phony\nlettrix_meaning_files: phony\ntst_mainwindow: phony\n' ;;
esac
STUB
chmod +x "$work/tree/scripts/setup" "$work/tree/build/default/bin/lettrix" "$work/stubs/cmake"

out=$(PATH="$work/stubs:$PATH" "$work/tree/scripts/run" --version 2>&1)
status=$?
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

[ "$status" = 0 ] || fail "status $status: $out"
[ "$out" = "window --version" ] || fail "the window was not started with the arguments: $out"
builds=$(grep -e '--build' "$work/calls" | grep -v -e '--target help')
[ -n "$builds" ] || fail "nothing was built"
while read -r call; do
    [[ "$call" == *"--target "* ]] || fail "a build of every target: cmake $call"
    targets=${call#*--target }
    for target in $targets; do
        case "$target" in
            lettrix | lettrix-find | lettrix_meaning_files) ;;
            *) fail "builds $target, which the window does not need" ;;
        esac
    done
    for needed in lettrix lettrix-find lettrix_meaning_files; do
        [[ " $targets " == *" $needed "* ]] || fail "does not build $needed: cmake $call"
    done
done <<<"$builds"
[ $failures -eq 0 ] && echo "run script test passed"
exit $((failures > 0))
