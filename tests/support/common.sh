# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by every shell script of the tests (sourced): waiting with a bound, and a script's usage.

# Waits until the command succeeds, trying every 0.05 s for up to SECONDS (default 20); fails
# when it never does. The command's output is dropped.
#   poll [-t SECONDS] command args...
poll() {
    local seconds=20
    if [[ $1 == -t ]]; then
        seconds=$2
        shift 2
    fi
    local tries=$((seconds * 20))
    until "$@" >/dev/null 2>&1; do
        ((--tries > 0)) || return 1
        sleep 0.05
    done
}

# Prints the comment at the top of the script (after its #! line) to standard error: its usage.
#   print_usage SCRIPT
print_usage() {
    awk 'NR > 1 && !/^#/ { exit } NR > 1 && !/SPDX-License-Identifier/ { sub(/^# ?/, ""); print }' "$1" >&2
}
