// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window as the program builds it, with a voice that notes when it is handed a text.
//   bench_window start         prints the moment of the window's first activation, then that of the
//                              first announcement, a line each, and ends there
//   bench_window game WORD...  after the first announcement types each WORD and adds it, then ends
// Runs in a game folder; the moments are CLOCK_MONOTONIC nanoseconds.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "controls.h"
#include "measure.h"
#include "timedvoice.h"
#include "zorvane.h"

namespace {

// Plain key events into the entry field, the way typing reaches it; Add is the Ctrl+A command.
void typeAndAdd(window::Tzorvania& window, const std::string& word)
{
    for (char c : word) {
        const QString text(QChar::fromLatin1(c));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(window.input_word, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(window.input_word, &release);
    }
    window.findChild<QAction*>(QStringLiteral("Add2"))->trigger();
}

}  // namespace

int main(int argc, char* argv[])
{
    const bool start = argc == 2 && std::strcmp(argv[1], "start") == 0;
    const bool game = argc >= 2 && std::strcmp(argv[1], "game") == 0;
    if (!start && !game) {
        std::fprintf(stderr, "usage: bench_window start | game WORD...\n");
        return 2;
    }
    const std::vector<std::string> words(argv + 2, argv + argc);

    QApplication application(argc, argv);
    auto owned = std::make_unique<bench::TimedVoice>();
    bench::TimedVoice& voice = *owned;
    window::Tzorvania window(std::move(owned));
    // The window's own handler runs after this filter: its moment is the bare window's.
    class Activation : public QObject {
    public:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::WindowActivate && !seen) {
                seen = true;
                std::printf("%lld\n", static_cast<long long>(bench::nowNs()));
            }
            return false;
        }
        bool seen = false;
    } activation;
    if (start) {
        window.installEventFilter(&activation);
    }
    bool announced = false;
    voice.onQueue = [&](const bench::TimedVoice::Heard& heard) {
        if (announced) {
            return;
        }
        announced = true;
        std::printf("%lld\n", static_cast<long long>(heard.atNs));
        std::fflush(stdout);
        // After the handler that announced, so the game has started in full.
        QTimer::singleShot(0, &window, [&] {
            if (game) {
                for (const std::string& word : words) {
                    typeAndAdd(window, word);
                }
            }
            QApplication::quit();
        });
    };
    window.show();
    return QApplication::exec();
}
