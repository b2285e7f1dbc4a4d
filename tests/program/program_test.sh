#!/usr/bin/env bash
# Starts the built window program as a user would, on a virtual display, and
# checks how it ends: with a missing word list it explains and fails; with
# Exit it ends with status 0 and leaves no file behind. Its command line:
# --help and --version answer without a display, a mistake ends with status
# 2, and a word list named on it is used instead of wordm.txt. Without a
# display it says so in one line and fails. The desktop entry hands it the
# file it is opened with.
#
#   program_test.sh LETTRIX_BINARY WORD_LIST DESKTOP_ENTRY
set -uo pipefail

program="$1"
words="$2"
desktop_entry="$3"
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Waits up to 30 s for a window of process $2 with exactly the name $1 to be
# mapped on the screen with a size; prints its id. A window that only exists,
# or is still being laid out, would not take a click yet. The process is
# named because the display hands a new program the window ids of the last.
wait_window() {
    for _ in $(seq 300); do
        local id
        id=$(xdotool search --onlyvisible --pid "$2" --name "^$1\$" 2>/dev/null | head -1)
        if [ -n "$id" ] && [ "$(window_size "$id" WIDTH)" -gt 0 ] 2>/dev/null; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# One value (WIDTH or HEIGHT) of a window's size in pixels.
window_size() {
    xdotool getwindowgeometry --shell "$1" 2>/dev/null | sed -n "s/^$2=//p"
}

# Clicks the middle of a control given in twips, as the window is designed
# (its client area 11055 x 8115 twips), scaled to the window's real size in
# pixels, whatever the screen's dpi.
click_control() {
    local window=$1 left=$2 top=$3 width=$4 height=$5
    local w h
    w=$(window_size "$window" WIDTH)
    h=$(window_size "$window" HEIGHT)
    local x=$(( (2 * left + width) * w / (2 * 11055) ))
    local y=$(( (2 * top + height) * h / (2 * 8115) ))
    # From elsewhere first: a pointer already resting where the new window
    # appears sends it no motion, and the press can go unnoticed.
    xdotool mousemove 0 0 sleep 0.1 mousemove --window "$window" "$x" "$y" sleep 0.1 click 1
}

# Waits up to 10 s for a process to end and leaves its status in $ended
# ("still running" if it had to be killed). It runs in this shell, the
# process's parent: a wait in a command substitution's subshell does not
# always get the status of its parent's child.
wait_end() {
    ended="still running"
    for _ in $(seq 100); do
        if ! kill -0 "$1" 2>/dev/null; then
            wait "$1"
            ended=$?
            return 0
        fi
        sleep 0.1
    done
    kill -9 "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}

# Waits for the message box of process $1 and answers it with Return; $2
# names the case in a failure. The box is focused and the key pressed and
# released for real: a key sent to a window id that has gone leaves the key
# down in the server, where its repeats reach the next program.
answer_message_box() {
    local box
    if box=$(wait_window Lettrix "$1"); then
        xdotool windowfocus --sync "$box" 2>/dev/null
        xdotool key Return
    else
        fail "$2: no message box"
    fi
}

missing_word_list() {
    local dir; dir=$(mktemp -d)
    cp "$program" "$dir/lettrix"
    "$dir/lettrix" 2>"$dir/stderr" &
    local pid=$!
    answer_message_box $pid "missing word list"
    wait_end $pid
    local status=$ended
    [ "$status" != "0" ] && [ "$status" != "still running" ] ||
        fail "missing word list: status $status, expected a failure"
    grep -q 'wordm.txt' "$dir/stderr" || fail "missing word list: stderr does not name the file"
    rm -rf "$dir"
}

exit_button() {
    local dir; dir=$(mktemp -d)
    cp "$program" "$dir/lettrix"
    cp "$words" "$dir/wordm.txt"
    "$dir/lettrix" &
    local pid=$!
    local window
    if window=$(wait_window Lettrix $pid); then
        # "Exit": at (9720, 7080) twips, 1095 x 375.
        click_control "$window" 9720 7080 1095 375
    else
        fail "exit: the window did not open"
    fi
    wait_end $pid
    local status=$ended
    [ "$status" = "0" ] || fail "exit: status $status, expected 0"
    [ ! -e "$dir/tempfile.txt" ] || fail "exit: tempfile.txt left behind"
    rm -rf "$dir"
}

# Answers that need no display: the windowing system is not touched.
command_line_answers() {
    local out err status
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help 2>&1)
    status=$?
    [ "$status" = 0 ] || fail "--help: status $status: $out"
    [[ "$out" == "Usage: lettrix "* ]] || fail "--help does not begin with its usage line: $out"
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version 2>&1)
    status=$?
    [ "$status" = 0 ] && [[ "$out" =~ ^lettrix\ [0-9]+\.[0-9]+ ]] ||
        fail "--version: status $status: $out"
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --no-such-option 2>&1 >/dev/null)
    status=$?
    [ "$status" = 2 ] || fail "unknown option: status $status, expected 2"
    [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] && [[ "$err" == *"--no-such-option"* ]] ||
        fail "unknown option: stderr is not one line naming it: $err"
}

# A word list on the command line, in a directory without wordm.txt: the
# window opens on it and Exit ends it with status 0.
named_word_list() {
    local dir; dir=$(mktemp -d)
    cp "$program" "$dir/lettrix"
    printf 'cat\ndog\n' >"$dir/my words.txt"
    (cd "$dir" && exec ./lettrix "my words.txt" 2>"$dir/stderr") &
    local pid=$!
    local window
    if window=$(wait_window Lettrix $pid); then
        # "Exit": at (9720, 7080) twips, 1095 x 375.
        click_control "$window" 9720 7080 1095 375
    else
        fail "named word list: the window did not open"
    fi
    wait_end $pid
    local status=$ended
    [ "$status" = "0" ] || fail "named word list: status $status, expected 0: $(cat "$dir/stderr")"
    rm -rf "$dir"
}

# A word list on the command line that cannot be read: start-up's message,
# then a failure, although wordm.txt lies beside the program.
unreadable_named_word_list() {
    local dir; dir=$(mktemp -d)
    cp "$program" "$dir/lettrix"
    cp "$words" "$dir/wordm.txt"
    "$dir/lettrix" "$dir/missing.txt" 2>"$dir/stderr" &
    local pid=$!
    answer_message_box $pid "unreadable named list"
    wait_end $pid
    local status=$ended
    [ "$status" = "1" ] || fail "unreadable named list: status $status, expected 1"
    grep -q "missing.txt" "$dir/stderr" || fail "unreadable named list: stderr does not name it"
    rm -rf "$dir"
}

# Without a display: one line on standard error and status 1, not the
# toolkit's lines and its abort. Whatever the platform plugin, the line says
# what is missing.
no_display() {
    local cases=("unset" "DISPLAY=:99999")
    local case err status
    for case in "${cases[@]}"; do
        if [ "$case" = unset ]; then
            err=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$program" 2>&1 >/dev/null)
        else
            err=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$case" "$program" 2>&1 >/dev/null)
        fi
        status=$?
        [ "$status" = 1 ] || fail "no display ($case): status $status, expected 1: $err"
        [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] && [[ "$err" == "lettrix: "*display* ]] ||
            fail "no display ($case): stderr is not one line about the display: $err"
    done
}

# The desktop entry's command with its file field filled in as a file
# manager fills it, here with a list that is missing: the program must be
# given the file, so it says it cannot read it, and fails.
desktop_entry_takes_a_file() {
    local dir; dir=$(mktemp -d)
    cp "$program" "$dir/lettrix"
    cp "$words" "$dir/wordm.txt"
    local exec_line; exec_line=$(sed -n 's/^Exec=//p' "$desktop_entry")
    local -a fields
    read -r -a fields <<<"$exec_line"
    local -a command=("$dir/lettrix")
    local field taken=0
    for field in "${fields[@]:1}"; do
        if [ "$field" = "%f" ]; then command+=("$dir/from the desktop.txt"); taken=1
        else command+=("$field"); fi
    done
    [ $taken = 1 ] || fail "desktop entry: Exec ($exec_line) takes no file (%f)"
    "${command[@]}" 2>"$dir/stderr" &
    local pid=$!
    if [ $taken = 1 ]; then
        answer_message_box $pid "desktop entry"
        wait_end $pid
        [ "$ended" = 1 ] || fail "desktop entry: status $ended, expected 1"
        grep -q "from the desktop.txt" "$dir/stderr" ||
            fail "desktop entry: the file was not handed on: $(cat "$dir/stderr")"
    else
        wait_window Lettrix $pid >/dev/null
        kill $pid 2>/dev/null
        wait $pid 2>/dev/null
    fi
    rm -rf "$dir"
}

missing_word_list
exit_button
no_display
desktop_entry_takes_a_file
command_line_answers
named_word_list
unreadable_named_word_list
[ $failures -eq 0 ] && echo "program tests passed"
exit $((failures > 0))
