// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own watch for a screen reader, on the buses of the session it runs in: prints
// "running" or "none" as soon as it knows, then again each time that changes, until it is ended.
//   watch-probe
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "screenreaderwatch.h"

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    window::ScreenReaderWatch watch;
    std::optional<bool> shown;
    const auto show = [&] {
        const bool running = watch.running();
        if (shown == running)
            return;
        shown = running;
        std::printf("%s\n", running ? "running" : "none");
        std::fflush(stdout);
    };
    show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, show);
    poll.start(50);
    return QCoreApplication::exec();
}
