# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the screen-reader tests (sourced after display-session.sh): the accessibility bus and a
# real Orca beside the game, inside a D-Bus session and a recording speech session.
#
#   orca_namespace              sets own_pids, the command that keeps Orca to a process namespace
#                               of its own, or skips the test where the system refuses one
#   start_a11y_bus SWITCH       starts the accessibility bus, the desktop's screen-reader switch
#                               on (1) or off (0)
#   start_orca [VAR=VALUE...]   starts the bus (the switch on) unless it runs, and Orca, with the
#                               variables given, and waits until Orca says "Screen reader on.";
#                               Orca's output goes to orca.log, its process in orca_pid
#   stop_orca                   stops Orca alone
#   start_game SPEED [FIRST]    starts program in folder and waits until Orca reads its entry field
#   stop_services               stops what start_orca started (also done when the test ends)

# Orca and the bus are stopped before the shared cleanup: Orca may outlive a TERM while it says
# goodbye, and the cleanup would wait for it for ever.
services=()
stop_service() {
    kill "$1" 2>/dev/null || true
    timeout 5 tail --pid="$1" -f /dev/null || kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
stop_services() {
    local pid
    for pid in "${services[@]}"; do
        stop_service "$pid"
    done
    services=()
    a11y_bus=""
}
trap 'status=$?; stop_services; (exit $status); cleanup' EXIT

# On a loaded machine Orca takes its time to start, hence the minute. The bus says a screen reader
# is on, as the desktop's switch has it when Orca runs (the game announces only then); its settings
# in memory, never the user's.
a11y_bus=""
start_a11y_bus() {
    GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher --launch-immediately --screen-reader="$1" \
        >"$work/bus.log" 2>&1 &
    a11y_bus=$!
    services+=($!)
}
orca_pid=""
start_orca() {
    [[ -n $a11y_bus ]] || start_a11y_bus 1
    orca_namespace
    local before
    before=$(grep -cxF "Screen reader on." "$record" || true)
    env GSETTINGS_BACKEND=memory "$@" "${own_pids[@]}" orca --replace >"$work/orca.log" 2>&1 &
    orca_pid=$!
    services=("$!" "${services[@]}")
    poll -t 60 eval '(( $(grep -cxF "Screen reader on." "$record") > before ))' || fail "Orca did not start"
    echo "Orca is on"
}
stop_orca() {
    stop_service "$orca_pid"
    local kept=() pid
    for pid in "${services[@]}"; do
        [[ $pid == "$orca_pid" ]] || kept+=("$pid")
    done
    services=("${kept[@]}")
    orca_pid=""
}

# "orca --replace" kills every other Orca of the user, system-wide: in a process namespace of its
# own it finds none, so the player's own Orca and a test run beside this one live on. A normal user
# needs a user namespace for that, mapped to the user itself: mapped to root, the accessibility bus
# would refuse Orca (D-Bus checks the caller's uid). Where the system refuses user namespaces the
# test cannot keep Orca to itself, and skips (run-test's code).
orca_namespace() {
    own_pids=(unshare --propagation unchanged --pid --fork --mount-proc --kill-child)
    [[ $(id -u) -ne 0 ]] || return 0
    own_pids=(unshare --user --map-current-user --propagation unchanged --pid --fork --mount-proc --kill-child)
    if ! "${own_pids[@]}" true 2>"$work/unshare.log"; then
        echo "SKIP: this system refuses a user namespace to a normal user, which keeps Orca to the test: $(cat "$work/unshare.log")"
        exit 77
    fi
}

started=0
# Starts the game in folder (the program in program), faster than real time by the factor given,
# and waits for its first words: the last letter of its spelling, or the line FIRST (an extended
# regular expression) for a game that starts with its voice off; game is its process, started the
# moment it began.
start_game() {
    local speed=$1 first=${2:-Y\.}
    : >"$record"
    : >"$record.settings"
    if [[ $speed == 1 ]]; then
        (cd "$folder" && exec "$program") >>"$work/game.log" 2>&1 &
    else
        (cd "$folder" && FAKETIME_DONT_FAKE_MONOTONIC=0 exec faketime -f "+0 x$speed" "$program") \
            >>"$work/game.log" 2>&1 &
    fi
    game=$!
    pids+=("$game")
    poll -t 60 grep -qxE -- "$first" "$record" || fail "the game did not announce its word: $first"
    started=$SECONDS
    # Orca reads the window and the focus once the game has begun: "Your word text".
    heard "Your word text\\.?"
}

# A word with doubled letters, whose every letter must reach the player, and six words made of it
# that a quick player types in about 3 s: three the dictionary has, three it lacks.
DOUBLED_WORD=CHUMMINESS
DOUBLED_SPELLING='C, H, U, M, M, I, N, E, S, S'
BURST_WORDS=(chin hums muse mince mess such)
BURST_RESULTS=("Added: CHIN." "Invalid: HUMS." "Added: MUSE." "Invalid: MINCE." "Added: MESS." "Invalid: SUCH.")

# Points folder at a new game folder FOLDER whose word is DOUBLED_WORD, with the settings of the
# folder before it: the speech switch as the games before left it.
#   use_doubled_folder FOLDER
use_doubled_folder() {
    write_game_folder "$1" "${DOUBLED_WORD,,}" $'chin\r\nmuse\r\nmess\r\n'
    cp -- "$folder/zorvane-voice.conf" "$1/" || fail "no settings file in $folder"
    folder=$1
}

# Types BURST_WORDS, each added with Ctrl+A at once, and prints the seconds it took.
type_burst() {
    local word begun
    begun=$(date +%s.%N)
    for word in "${BURST_WORDS[@]}"; do
        xdotool type --delay 40 "$word"
        xdotool key --clearmodifiers ctrl+a
        sleep 0.15
    done
    awk -v begun="$begun" -v now="$(date +%s.%N)" 'BEGIN { printf "%.1f", now - begun }'
}
