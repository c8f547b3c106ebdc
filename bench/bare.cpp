// The least a Qt Widgets program does to be a window: prints the moment of its first activation
// (CLOCK_MONOTONIC nanoseconds) and ends.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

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
    window.show();
    return QApplication::exec();
}
