# Shared by the end-to-end and desktop tests (sourced): a scratch folder, processes that end with the test, a
# virtual display with a window manager, and waiting for spoken texts.
#
# Sets: work (scratch folder, removed at the end), support (tests/support), record (where the
# recording speech session writes its texts). Keeps the processes it starts in pids.

support=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/zorvane-test.XXXXXX")
record="$work/spoken.txt"
pids=()

# The display goes first: a program still running loses it and ends, and the speech session,
# which waits for its program before it stops its servers, ends after it.
cleanup() {
    local status=$?
    trap - EXIT
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf -- "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    echo "FAIL: $*" >&2
    if [[ -s $record ]]; then
        echo "--- spoken so far:" >&2
        cat "$record" >&2
    fi
    local log
    for log in "$work"/*.log; do
        [[ -s $log ]] || continue
        echo "--- $(basename "$log"):" >&2
        tail -n 20 "$log" >&2
    done
    exit 1
}

# A game folder whose every drawable candidate line is WORD, so that every game shows it, and
# whose dictionary holds the given bytes. The number of lines is the sources' own constant.
#   write_game_folder FOLDER WORD DICTIONARY_BYTES
write_game_folder() {
    local folder=$1 word=$2 dictionary=$3 lines i
    lines=$(sed -n 's/.*CANDIDATE_LINES = \([0-9][0-9]*\);.*/\1/p' "$support/../../src/wordfiles/wordfiles.h")
    [[ -n $lines ]] || fail "no CANDIDATE_LINES in src/wordfiles/wordfiles.h"
    mkdir -p "$folder"
    for ((i = 0; i < lines; i++)); do printf '%s\r\n' "$word"; done >"$folder/candidates.txt"
    printf '%s' "$dictionary" >"$folder/wordlist.txt"
}

# Waits, up to a bound, until the command succeeds.
poll() {
    local tries=200
    until "$@" >/dev/null 2>&1; do
        ((--tries > 0)) || return 1
        sleep 0.1
    done
}

# Xvfb on a free display, with openbox: without a window manager no window is ever activated.
start_display() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    exec 3>&-
    poll test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$work/display")"
    unset WAYLAND_DISPLAY
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    poll xdotool get_desktop || fail "openbox did not start"
}

# Waits until a spoken text matches the extended regular expression, whole line.
heard() {
    poll grep -qxE -- "$1" "$record" || fail "not spoken: $1"
}

# Waits until the text has been spoken, exactly as given.
heard_exactly() {
    poll grep -qxF -- "$1" "$record" || fail "not spoken: $1"
}

# Waits for the process to end and fails unless it ends with status 0.
ends_cleanly() {
    local pid=$1 status=0
    timeout 20 tail --pid="$pid" -f /dev/null || fail "the program did not end"
    wait "$pid" || status=$?
    [[ $status -eq 0 ]] || fail "exit status $status"
}
