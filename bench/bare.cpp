// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program does to be a window: prints the moment of its first activation
// (CLOCK_MONOTONIC nanoseconds) and ends.
//   bench_bare         an empty main window
//   bench_bare text    the same with one line of text in it, so that the fonts are loaded
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "measure.h"

namespace {

class BareWindow : public QMainWindow {
protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && !activated_) {
            activated_ = true;
            std::printf("%lld\n", static_cast<long long>(bench::nowNs()));
            std::fflush(stdout);
            QTimer::singleShot(0, this, [] { QApplication::quit(); });
        }
        return QMainWindow::event(event);
    }

private:
    bool activated_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    BareWindow window;
    if (argc == 2 && std::strcmp(argv[1], "text") == 0) {
        window.setCentralWidget(new QLineEdit(QStringLiteral("ANCHORITES"), &window));
    }
    window.show();
    return QApplication::exec();
}
