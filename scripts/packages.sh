# SPDX-License-Identifier: GPL-3.0-or-later
# Package lists shared by ./check and ./play, chosen for the machine they run on (sourced).
# None of them brings a second sound server or a second window manager onto a desktop.

# True when the Debian package is installed.
package_installed() {
    [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) == "install ok installed" ]]
}

BUILD_PACKAGES=(cmake g++ make pkg-config qt6-base-dev libspeechd-dev libgl-dev)
# What the game needs to run. No sound server: speech-dispatcher plays through the desktop's own.
RUN_PACKAGES=(libqt6widgets6 qt6-qpa-plugins fonts-liberation speech-dispatcher
              speech-dispatcher-espeak-ng)
# The launcher's virtual display, for a machine without a display; the tests run on one too.
VIRTUAL_DISPLAY_PACKAGES=(xvfb xauth openbox)
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    RUN_PACKAGES+=("${VIRTUAL_DISPLAY_PACKAGES[@]}")
fi

# The sound server the tests start privately (tests/support/speechd-session): the one the system
# has. Debian 13's PipeWire desktops (pipewire-audio) conflict with PulseAudio, and PipeWire's
# PulseAudio server beside PulseAudio would compete for the same socket at the next login. A
# system with neither gets both, so that the tests of each run.
PULSEAUDIO_PACKAGES=(pulseaudio pulseaudio-utils)
PIPEWIRE_PACKAGES=(pipewire pipewire-pulse wireplumber pulseaudio-utils)
if package_installed pipewire-audio; then
    SOUND_SERVER_PACKAGES=("${PIPEWIRE_PACKAGES[@]}")
elif package_installed pulseaudio; then
    SOUND_SERVER_PACKAGES=("${PULSEAUDIO_PACKAGES[@]}")
elif package_installed pipewire-pulse || [[ -S ${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/pipewire-0 ]]; then
    SOUND_SERVER_PACKAGES=("${PIPEWIRE_PACKAGES[@]}")
else
    SOUND_SERVER_PACKAGES=(pulseaudio "${PIPEWIRE_PACKAGES[@]}")
fi

TEST_PACKAGES=(googletest libgtest-dev xdotool sox procps clang libclang-rt-dev
               desktop-file-utils appstream at-spi2-core python3-pyatspi dbus binutils
               x11-utils
               dpkg-dev file lintian man-db devscripts sway wtype qt6-wayland
               orca faketime git
               "${VIRTUAL_DISPLAY_PACKAGES[@]}" "${SOUND_SERVER_PACKAGES[@]}")
# A distribution's check step (ctest -L distro, packaging/README.md): these and BUILD_PACKAGES only.
DISTRO_TEST_PACKAGES=(googletest libgtest-dev desktop-file-utils appstream fonts-liberation
                      speech-dispatcher)
# A braille display for Orca: brltty with its Virtual driver; Orca reaches it through the Python BrlAPI.
TEST_PACKAGES+=(brltty python3-brlapi)
# tests/support/sink-timeline times the sink's sound.
TEST_PACKAGES+=(python3)
# bench/run: grep is the look-up's peer, espeak-ng the voice's, Orca's echo the screen reader's;
# the voice plays into a private sound server, Orca's beside the game on a virtual display.
BENCH_PACKAGES=(grep espeak-ng orca xdotool at-spi2-core dbus
                "${VIRTUAL_DISPLAY_PACKAGES[@]}" "${SOUND_SERVER_PACKAGES[@]}")
# The unit suites cross-built for Windows and run under Wine (tests/windows/), and the installer.
TEST_PACKAGES+=(g++-mingw-w64-x86-64-posix wine wine64 nsis)
# What ./play and ./check install (and tests/release/setup-keeps-packages tries in a Debian 13 root).
PLAY_PACKAGES=("${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}")
CHECK_PACKAGES=("${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}")
