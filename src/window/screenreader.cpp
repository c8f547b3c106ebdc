// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreader.h"

#include <QAccessible>
#include <QObject>
#include <QString>
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include "screenreaderwatch.h"

namespace window {

namespace {

// The texts of one pass of the event loop (one command, one tick), made into one announcement on
// the next pass.
class JoinedTexts : public speech::Announcer {
public:
    JoinedTexts(QObject* source, SendAnnouncement send)
        : source_(source), send_(std::move(send)), screenReader_(std::make_unique<ScreenReaderWatch>())
    {
    }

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

private:
    void flush()
    {
        const QString joined = QString::fromStdString(speech::joinedAnnouncement(pending_));
        pending_.clear();
        send_(joined);
    }

    QObject* source_;
    SendAnnouncement send_;
    std::unique_ptr<ScreenReaderWatch> screenReader_;
    std::vector<std::string> pending_;
};

}  // namespace

std::unique_ptr<speech::Announcer> joinedAnnouncements(QObject* source, SendAnnouncement send)
{
    return std::make_unique<JoinedTexts>(source, std::move(send));
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

std::unique_ptr<speech::Announcer> screenReaderChannel(QObject* source)
{
    return joinedAnnouncements(source, [source](const QString& text) {
        QAccessibleAnnouncementEvent event(source, text);
        QAccessible::updateAccessibility(&event);
    });
}

#else

// Before Qt 6.8 there is no announcement, and nothing else that a screen reader presents in turn.
std::unique_ptr<speech::Announcer> screenReaderChannel(QObject*)
{
    return nullptr;
}

#endif

}  // namespace window
