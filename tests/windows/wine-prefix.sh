# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run Windows programs: Wine in a prefix of the test's own.
#   use_wine_prefix FOLDER   the prefix the Wine commands make and use
#   in_wine COMMAND...       runs a Wine command (wine, wineboot, wineserver) there
#   end_wine                 stops the prefix's server and removes the server's folder
# Debian's Wine 10 aborts as it starts ("free(): invalid pointer", in its own choice of the
# server's folder) whenever TMPDIR is set, to any folder; Wine 8 does not. So Wine runs without
# it, makes its server's folder in /tmp and names it in the prefix's file "wineserver", and
# end_wine removes that folder; the test itself keeps its TMPDIR.

use_wine_prefix() {
    # Wine's own prompts to fetch Mono and Gecko stay away, and so does its chatter.
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
}

in_wine() {
    env -u TMPDIR "$@"
}

end_wine() {
    in_wine wineserver --kill >/dev/null 2>&1 || true
    local folder
    folder=$(cat -- "$WINEPREFIX/wineserver" 2>/dev/null) || return 0
    if [[ $folder =~ ^wine-[A-Za-z0-9]{6}$ ]]; then
        rm -rf -- "/tmp/$folder"
    fi
}
