// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreader.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include "cuttexts.h"
#include "screenreaderwatch.h"

namespace window {

namespace {

// The texts of one pass of the event loop (one command, one tick), made into one announcement on
// the next pass.
class JoinedTexts : public QObject, public speech::Announcer {
public:
    JoinedTexts(QObject* source, SendAnnouncement send, ScreenReaderRate rate)
        : source_(source), send_(std::move(send)), rate_(std::move(rate)),
          screenReader_(std::make_unique<ScreenReaderWatch>(source))
    {
        // Every key of the program, in whichever window or box, stops the screen reader.
        QCoreApplication::instance()->installEventFilter(this);
        pause_.setSingleShot(true);
        connect(&pause_, &QTimer::timeout, this, [this] { sayCutAgain(); });
    }
    ~JoinedTexts() override { QCoreApplication::instance()->removeEventFilter(this); }
    JoinedTexts(const JoinedTexts&) = delete;
    JoinedTexts& operator=(const JoinedTexts&) = delete;

    bool listening() const override { return screenReader_->running() && QAccessible::isActive(); }

    // Made on the next pass, once the command that said it has changed the window: a screen
    // reader ends a braille flash when the focused control changes (the entry field cleared after
    // Add), so an announcement made before that would vanish at once.
    void announce(const std::string& utf8Text) override
    {
        if (pending_.empty()) {
            const auto onNextPass = [this] { flush(); };
            QMetaObject::invokeMethod(source_, onNextPass, Qt::QueuedConnection);
        }
        pending_.push_back(utf8Text);
    }

    void recalling() override { cut_.forget(); }

protected:
    // A key event reaches the filter once for each control it passes through: one press, told
    // again, cuts nothing more.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            cut_.keyPressed(now());
            waitForPause();
        }
        return false;
    }

private:
    static speech::CutTexts::Time now()
    {
        return std::chrono::duration_cast<speech::CutTexts::Time>(
            std::chrono::steady_clock::now().time_since_epoch());
    }

    void flush()
    {
        const std::string joined = speech::joinedAnnouncement(pending_);
        pending_.clear();
        hand(joined);
    }

    void hand(const std::string& text)
    {
        cut_.setRate(rate_ ? rate_() : 0);
        cut_.handed(text, now());
        send_(QString::fromStdString(text));
    }

    void waitForPause()
    {
        if (const auto due = cut_.dueAt())
            pause_.start(std::max(speech::CutTexts::Time(0), *due - now()));
    }

    void sayCutAgain()
    {
        if (const auto again = cut_.takeDue(now()))
            send_(QString::fromStdString(*again));
        else
            waitForPause();
    }

    QObject* source_;
    SendAnnouncement send_;
    ScreenReaderRate rate_;
    std::unique_ptr<ScreenReaderWatch> screenReader_;
    std::vector<std::string> pending_;
    speech::CutTexts cut_;
    QTimer pause_;
};

}  // namespace

std::unique_ptr<speech::Announcer> joinedAnnouncements(QObject* source, SendAnnouncement send,
                                                       ScreenReaderRate rate)
{
    return std::make_unique<JoinedTexts>(source, std::move(send), std::move(rate));
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

std::unique_ptr<speech::Announcer> screenReaderChannel(QObject* source, ScreenReaderRate rate)
{
    const auto send = [source](const QString& text) {
        QAccessibleAnnouncementEvent event(source, text);
        QAccessible::updateAccessibility(&event);
    };
    return joinedAnnouncements(source, send, std::move(rate));
}

#else

// Before Qt 6.8 there is no announcement, and nothing else that a screen reader presents in turn.
std::unique_ptr<speech::Announcer> screenReaderChannel(QObject*, ScreenReaderRate)
{
    return nullptr;
}

#endif

}  // namespace window
