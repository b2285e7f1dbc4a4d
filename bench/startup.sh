#!/usr/bin/env bash
# Times the window program from process start until its main window is
# mapped, with the 174,000-word benchmark list as its wordm.txt, and reads
# its peak memory once the window stands. In the same run, alternating with
# it, it times a bare Qt Widgets window of the same size (bench/bare_window.cpp)
# and prints the ratio of the two medians: the figure to compare across
# machines and displays. Needs a display: run it as
#
#   xvfb-run -a -s "-noreset -screen 0 1280x1024x24" bench/startup.sh [PROGRAM] [WORD_LIST] [RUNS]
#
# (-noreset: otherwise the server resets when a run ends, and the next run
# may find no display.)
#
# Defaults: build/default/bin/lettrix, build/bench-words.txt, 10 runs. With
# the default program, both programs are built first; the bare window is
# taken from the directory of PROGRAM.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/default/bin/lettrix}"
words="${2:-build/bench-words.txt}"
runs="${3:-10}"
[ -s "$words" ] || scripts/make-wordlist --bench "$words"
if [ $# -eq 0 ] || [ "$1" = build/default/bin/lettrix ]; then
    cmake --build build/default --target lettrix bare_window >/dev/null
fi
bare="$(dirname "$program")/bare_window"
[ -x "$bare" ] || { echo "startup: $bare is missing (build the bare_window target)" >&2; exit 1; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$program" "$dir/lettrix"
cp "$words" "$dir/wordm.txt"
cp "data/How to use.rtf" "$dir/"

# Starts a program, waits until a window with exactly this title is mapped,
# and prints the time that took in ms; the peak memory of the program, read
# once the window stands, goes to $dir/peak.
time_window() {
    local title="$1"
    shift
    local start shown pid
    start=$(date +%s%N)
    "$@" &
    pid=$!
    until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "startup: $1 ended before its window was shown" >&2
            return 1
        fi
        if (($(date +%s%N) - start > 20000000000)); then
            echo "startup: no window of $1 after 20 s" >&2
            kill "$pid"
            return 1
        fi
    done
    shown=$(date +%s%N)
    echo $(((shown - start) / 1000000))
    sleep 0.3
    awk '/VmHWM/ {print $2}' "/proc/$pid/status" >"$dir/peak"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

times=()
bare_times=()
for _ in $(seq "$runs"); do
    bare_times+=($(time_window 'Bare window' "$bare"))
    times+=($(time_window Lettrix "$dir/lettrix"))
done
peak=$(cat "$dir/peak")
med=$(median "${times[@]}")
bare_med=$(median "${bare_times[@]}")
best=$(printf '%s\n' "${times[@]}" | sort -n | head -1)
echo "start-up until shown, ms: ${times[*]}"
echo "bare window until shown, ms: ${bare_times[*]}"
echo "median ${med} ms, best ${best} ms; peak memory $((peak / 1024)) MB"
echo "bare window median ${bare_med} ms; ratio $(awk -v a="$med" -v b="$bare_med" 'BEGIN {printf "%.2f", a / b}')"
