# SPDX-License-Identifier: GPL-3.0-or-later
# Package lists shared by ./check and ./play.
BUILD_PACKAGES=(cmake g++ make pkg-config qt6-base-dev libspeechd-dev libgl-dev)
RUN_PACKAGES=(libqt6widgets6 qt6-qpa-plugins fonts-liberation speech-dispatcher
              speech-dispatcher-espeak-ng pulseaudio pulseaudio-utils xvfb xauth openbox)
TEST_PACKAGES=(googletest libgtest-dev xdotool sox procps clang libclang-rt-dev
               desktop-file-utils appstream at-spi2-core python3-pyatspi dbus binutils
               x11-utils
               dpkg-dev file lintian man-db devscripts sway wtype qt6-wayland
               orca faketime git)
# A distribution's check step (ctest -L distro, packaging/README.md): these and BUILD_PACKAGES only.
DISTRO_TEST_PACKAGES=(googletest libgtest-dev desktop-file-utils appstream fonts-liberation
                      speech-dispatcher)
# A braille display for Orca: brltty with its Virtual driver; Orca reaches it through the Python BrlAPI.
TEST_PACKAGES+=(brltty python3-brlapi)
# The sound tests run on PipeWire's PulseAudio server too, as Debian 13's desktops do.
TEST_PACKAGES+=(pipewire pipewire-pulse wireplumber)
# tests/support/sink-timeline times the sink's sound.
TEST_PACKAGES+=(python3)
# bench/run: grep is the look-up's peer, espeak-ng the voice's, Orca's echo the screen reader's.
BENCH_PACKAGES=(grep espeak-ng orca xdotool at-spi2-core dbus)
