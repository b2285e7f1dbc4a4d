#!/usr/bin/env bash
# Times the window program from process start until its main window is
# mapped, with the 174,000-word benchmark list as its wordm.txt, and reads
# its peak memory once the window stands. Needs a display: run it as
#
#   xvfb-run -a -s "-noreset" bench/startup.sh [PROGRAM] [WORD_LIST] [RUNS]
#
# (-noreset: otherwise the server resets when a run ends, and the next run
# may find no display.)
#
# Defaults: build/default/bin/lettrix, build/bench-words.txt, 10 runs.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/default/bin/lettrix}"
words="${2:-build/bench-words.txt}"
runs="${3:-10}"
[ -s "$words" ] || scripts/make-wordlist --bench "$words"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$program" "$dir/lettrix"
cp "$words" "$dir/wordm.txt"
cp "data/How to use.rtf" "$dir/"

times=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$dir/lettrix" &
    pid=$!
    until xdotool search --onlyvisible --name '^Lettrix$' >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "startup: the program ended before its window was shown" >&2
            exit 1
        fi
        if (($(date +%s%N) - start > 20000000000)); then
            echo "startup: no window after 20 s" >&2
            kill "$pid"
            exit 1
        fi
    done
    shown=$(date +%s%N)
    times+=($(((shown - start) / 1000000)))
    sleep 0.3
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start-up until shown, ms: ${times[*]}"
echo "median ${sorted[$((runs / 2))]} ms, best ${sorted[0]} ms; peak memory $((peak / 1024)) MB"
