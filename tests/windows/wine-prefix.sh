# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run Windows programs: Wine in a prefix of the test's own.
#   use_wine_prefix FOLDER   the prefix the Wine commands make and use
#   in_wine COMMAND...       runs a Wine command (wine, wineboot, wineserver) there
#   end_wine                 stops the prefix's server and removes the server's folder
#   wine_speaks              true when the prefix's SpVoice can speak: Wine 8's Speak is a stub
#                            that returns E_NOTIMPL
#   use_recording_voice DLL  registers DLL, the recording SAPI engine (tests/windows/recorder), as
#                            the default voice of the machine and of the user; it writes each text
#                            to $ZORVANE_SAPI_RECORD and needs a sound server (speechd-session's)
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

wine_speaks() {
    local major
    major=$(in_wine wine --version | sed -n 's/^wine-\([0-9]*\).*/\1/p')
    ((${major:-0} >= 9))
}

use_recording_voice() {
    local engine_dll=$1 dll_path
    local engine_class="{8EB9F714-697A-4A4E-A523-D2E54436DC5A}"
    local token_key='SOFTWARE\Microsoft\Speech\Voices\Tokens\ZorvaneRecorder'
    local token_id="HKEY_LOCAL_MACHINE\\$token_key"
    dll_path=$(in_wine wine winepath -w "$engine_dll" 2>/dev/null | tr -d '\r')
    [[ $dll_path == ?:\\* ]] || fail "winepath gives no Windows path for the engine: '$dll_path'"
    cat >"$work/voice.reg" <<EOF
REGEDIT4

[HKEY_LOCAL_MACHINE\\Software\\Classes\\CLSID\\$engine_class\\InprocServer32]
@="$(reg_escaped "$dll_path")"
"ThreadingModel"="Both"

[HKEY_LOCAL_MACHINE\\$token_key]
@="Zorvane Recorder"
"409"="Zorvane Recorder"
"CLSID"="$engine_class"

[HKEY_LOCAL_MACHINE\\$token_key\\Attributes]
"Name"="Zorvane Recorder"
"Gender"="Female"
"Age"="Adult"
"Language"="409"
"Vendor"="Zorvane"

[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices]
"DefaultDefaultTokenId"="$(reg_escaped "$token_id")"

[HKEY_CURRENT_USER\\Software\\Microsoft\\Speech\\Voices]
"DefaultTokenId"="$(reg_escaped "$token_id")"
EOF
    (cd "$work" && in_wine wine regedit /S voice.reg) >"$work/regedit.log" 2>&1 || fail "regedit"
    in_wine wine reg query "HKLM\\$token_key" /v CLSID 2>/dev/null | tr -d '\r' | grep -qF "$engine_class" ||
        fail "the voice token is not in the registry"
    rm -f "$work/regedit.log" "$work/voice.reg"
}

# A value as a .reg file quotes it: each backslash doubled.
reg_escaped() {
    printf '%s' "${1//\\/\\\\}"
}
