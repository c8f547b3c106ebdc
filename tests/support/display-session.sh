# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end and desktop tests (sourced): a scratch folder, processes that end with the test, a
# virtual display with a window manager (Xvfb and openbox, or sway on Wayland), real keys for it,
# and waiting for spoken texts.
#
# Sets: work (scratch folder, removed at the end), support (tests/support), record (where the
# recording speech session writes its texts). Keeps the processes it starts in pids.

support=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$support/common.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/zorvane-test.XXXXXX")
record="$work/spoken.txt"
pids=()
# The display's kind, x11 or wayland, set by start_display or start_wayland_display; the helpers
# find_window, window_open, press, type_text and close_window drive either.
display_kind=""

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
# whose dictionary holds the given bytes. The number of lines, ZORVANE_CANDIDATE_LINES, comes from
# the build (tests/CMakeLists.txt gives it to every test, bench/run to its scripts).
#   write_game_folder FOLDER WORD DICTIONARY_BYTES
write_game_folder() {
    local folder=$1 word=$2 dictionary=$3 lines=${ZORVANE_CANDIDATE_LINES:-} i
    [[ $lines =~ ^[0-9]+$ ]] || fail "ZORVANE_CANDIDATE_LINES is not set to the candidate file's length"
    mkdir -p "$folder"
    for ((i = 0; i < lines; i++)); do printf '%s\r\n' "$word"; done >"$folder/candidates.txt"
    printf '%s' "$dictionary" >"$folder/wordlist.txt"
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
    display_kind=x11
}

# sway as a headless Wayland compositor (no screen, no input device, no X server), as a native
# Wayland desktop runs the game. sway refuses to run as root, so under root it runs as the
# unprivileged user nobody, in a runtime folder of its own; root's programs may still use its
# socket. The game finds it through WAYLAND_DISPLAY and XDG_SESSION_TYPE, as on a desktop.
start_wayland_display() {
    local seat="$work/wayland" as_user=()
    mkdir -p "$seat/runtime" "$seat/home"
    if [[ $(id -u) -eq 0 ]]; then
        chmod 711 "$work"
        chown -R 65534:65534 "$seat"
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    chmod 700 "$seat/runtime"
    printf 'xwayland disable\noutput HEADLESS-1 resolution 1024x768\n' >"$work/sway.conf"
    chmod 644 "$work/sway.conf"
    "${as_user[@]}" env -i PATH="$PATH" HOME="$seat/home" XDG_RUNTIME_DIR="$seat/runtime" \
        WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
    pids+=($!)
    poll compgen -G "$seat/runtime/sway-ipc.*.sock" || fail "sway did not start"
    SWAYSOCK=$(compgen -G "$seat/runtime/sway-ipc.*.sock")
    # The Wayland socket is the first free wayland-N in the runtime folder.
    poll compgen -G "$seat/runtime/wayland-[0-9]" || fail "sway made no Wayland socket"
    WAYLAND_DISPLAY=$(compgen -G "$seat/runtime/wayland-[0-9]" | head -n 1)
    export SWAYSOCK WAYLAND_DISPLAY XDG_SESSION_TYPE=wayland
    poll swaymsg -t get_version || fail "sway does not answer"
    unset DISPLAY
    # The programs run here keep a runtime folder of their own.
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    display_kind=wayland
}

# The windows sway shows, one line each: id, app id, title.
sway_windows() {
    swaymsg -t get_tree -r | python3 -c '
import json, sys
def walk(node):
    if node.get("type") in ("con", "floating_con") and node.get("name") is not None and node.get("pid"):
        print(node["id"], node.get("app_id") or "-", node["name"], sep="\t")
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}

# True when a window has exactly this title.
window_open() {
    if [[ $display_kind == wayland ]]; then
        sway_windows | cut -f 3 | grep -qxF -- "$1"
    else
        xdotool search --onlyvisible --name "^$1\$" >/dev/null
    fi
}
window_closed() {
    ! window_open "$1"
}

# Waits for the window with exactly this title, gives it the focus and prints its id.
find_window() {
    local title=$1 id
    poll window_open "$title" || fail "no window '$title'"
    if [[ $display_kind == wayland ]]; then
        id=$(sway_windows | awk -F '\t' -v title="$title" '$3 == title { print $1; exit }')
        swaymsg "[con_id=$id] focus" >/dev/null || fail "sway cannot focus '$title'"
    else
        id=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1)
        xdotool windowactivate --sync "$id" || fail "cannot activate '$title'"
    fi
    echo "$id"
}

# Presses keys, each named as xdotool names them: a key or modifiers and a key joined by "+"
# (ctrl+a, ctrl+shift+a, F3, Down, Tab). On Wayland wtype presses them through sway's virtual
# keyboard; each of its runs brings a keyboard of its own, and sway passes that keyboard's keys
# on to the window reliably only after a pause, hence -s.
press() {
    local chord
    if [[ $display_kind != wayland ]]; then
        xdotool key --clearmodifiers --delay 50 "$@"
        return
    fi
    for chord in "$@"; do
        local parts=() args=() key modifier
        IFS=+ read -ra parts <<<"$chord"
        key=${parts[-1]}
        for modifier in "${parts[@]:0:${#parts[@]}-1}"; do
            args+=(-M "$modifier")
        done
        if [[ $key =~ ^[a-z0-9]$ ]]; then args+=("$key"); else args+=(-k "$key"); fi
        for modifier in "${parts[@]:0:${#parts[@]}-1}"; do
            args+=(-m "$modifier")
        done
        wtype -s 200 "${args[@]}" || fail "wtype $chord"
        sleep 0.05
    done
}

# Types the text into the focused control.
type_text() {
    if [[ $display_kind == wayland ]]; then
        wtype -s 200 -d 30 -- "$1" || fail "wtype $1"
    else
        xdotool type --delay 50 -- "$1"
    fi
}

# Asks the window manager to close the window, as its close button does.
close_window() {
    if [[ $display_kind == wayland ]]; then
        swaymsg "[con_id=$1] kill" >/dev/null || fail "sway cannot close window $1"
    else
        xdotool windowactivate --sync "$1"
        xdotool key --clearmodifiers alt+F4
    fi
}

# Waits until a spoken text matches the extended regular expression, whole line.
heard() {
    poll grep -qxE -- "$1" "$record" || fail "not spoken: $1"
}

# Waits until the text has been spoken, exactly as given.
heard_exactly() {
    poll grep -qxF -- "$1" "$record" || fail "not spoken: $1"
}

# Starts an installed game as its menu entry does, with a fresh home on a new X display and a
# recording speech session, and waits for its window and its first words. Sets game_pid.
#   start_from_menu_entry ROOT ENTRY      (ENTRY's Exec= is a path inside ROOT)
start_from_menu_entry() {
    local root=$1 entry=$2 exec_line
    exec_line=$(sed -n 's/^Exec=//p' "$entry")
    [[ $exec_line == /* && -x $root$exec_line ]] ||
        fail "the menu entry runs '$exec_line', which is no installed program's full path"
    export HOME="$work/home"
    mkdir -p "$HOME"
    unset XDG_DATA_HOME
    start_display
    (cd / && exec "$support/speechd-session" --record "$record" -- "$root$exec_line") \
        >"$work/game.log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    timeout 20 xdotool search --sync --name '^Zorvane by Brevicor$' >/dev/null || fail "no window"
    heard "The word is: [A-Z]{10}\."
}

# Waits for the process to end and fails unless it ends with status 0.
ends_cleanly() {
    local pid=$1 status=0
    timeout 20 tail --pid="$pid" -f /dev/null || fail "the program did not end"
    wait "$pid" || status=$?
    [[ $status -eq 0 ]] || fail "exit status $status"
}
