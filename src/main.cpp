// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>

#include "gameprefs.h"
#include "speechdvoice.h"
#include "voiceworker.h"
#include "zorvane.h"

namespace {

// Starts the game from the command line. request reads all the options first, so help, version and
// a refused option end the program before any window exists, with exit code 0 or 2. A chosen
// length is written to the settings file before the window is built, because a GameSession reads
// it from there in its constructor.
constexpr const char* USAGE =
    "Usage: zorvane [--length 5|10|20|none] [--help | --version]\n"
    "A talking word-finding game. It reads candidates.txt and wordlist.txt from the current\n"
    "folder; zorvane-launcher prepares the player's game folder and starts it there.\n"
    "\n"
    "  --length N  play games of N minutes, or with no clock (none), from now on\n"
    "  --help      show this text and exit\n"
    "  --version   show the version and exit\n";

// Refused means the reason is already on stderr, so main only has to return 2.
enum class Request { Play, Help, Version, Refused };

// Read before QApplication exists, so --help and --version need no display and no word file.
// Qt's own options (-platform, -style, ...) are refused too: the game takes no other settings.
Request request(int argc, char* argv[], std::optional<game::GameLength>& length)
{
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help") {
            help = true;
        } else if (option == "--version") {
            version = true;
        } else if (option == "--length") {
            // Steps over the value as well, and a missing value counts as an unknown name. In
            // "--length --help" the second word is taken as the length and refused; of two valid
            // lengths the last one wins.
            length = i + 1 < argc ? session::lengthNamed(argv[++i]) : std::nullopt;
            if (!length) {
                std::fprintf(stderr, "zorvane: --length takes 5, 10, 20 or none (try zorvane --help)\n");
                return Request::Refused;
            }
        } else {
            std::fprintf(stderr, "zorvane: unknown option '%s' (try zorvane --help)\n", argv[i]);
            return Request::Refused;
        }
    }
    // Help and version are only noted in the loop, so a bad option after them is still refused.
    // Help wins over version in either order, and with both of them a given length is not saved.
    return help ? Request::Help : version ? Request::Version : Request::Play;
}

}  // namespace

int main(int argc, char* argv[])
{
    std::optional<game::GameLength> length;
    switch (request(argc, argv, length)) {
    case Request::Help:
        std::fputs(USAGE, stdout);
        return 0;
    case Request::Version:
        std::puts("zorvane " ZORVANE_VERSION);
        return 0;
    case Request::Refused:
        return 2;
    case Request::Play:
        break;
    }
    if (length) {
        try {
            // A length that cannot be kept ends the start with code 1 rather than opening a game
            // of another length.
            session::writeLength(session::GAME_SETTINGS_FILE, *length);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "zorvane: %s\n", error.what());
            return 1;
        }
    }
    QApplication application(argc, argv);
    // The taskbar finds the menu entry's name and icon by the Wayland app id and the X11 class.
    QApplication::setApplicationName(QStringLiteral(ZORVANE_APP_ID));
    QApplication::setDesktopFileName(QStringLiteral(ZORVANE_APP_ID));
    // Declared after application, so it is destroyed first, as Qt needs its widgets gone before
    // the QApplication. The window takes over the worker, which in turn takes over the voice.
    window::Tzorvania zorvania(std::make_unique<speech::VoiceWorker>(std::make_unique<speech::SpeechdVoice>()));
    zorvania.show();
    return QApplication::exec();
}
