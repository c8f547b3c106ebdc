// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreader.h"

#include <QAccessible>
#include <QObject>
#include <QString>

namespace window {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

namespace {

class Announcements : public speech::Announcer {
public:
    explicit Announcements(QObject* source) : source_(source) {}

    bool listening() const override { return QAccessible::isActive(); }

    // Made on the next pass of the event loop, once the command that said it has changed the
    // window: a screen reader ends a braille flash when the focused control changes (the entry
    // field cleared after Add), so an announcement made before that would vanish at once.
    // Queued calls keep their order, so the texts still come in the order they were said.
    void announce(const std::string& utf8Text) override
    {
        QMetaObject::invokeMethod(
            source_,
            [source = source_, text = QString::fromStdString(utf8Text)] {
                QAccessibleAnnouncementEvent event(source, text);
                QAccessible::updateAccessibility(&event);
            },
            Qt::QueuedConnection);
    }

private:
    QObject* source_;
};

}  // namespace

std::unique_ptr<speech::Announcer> screenReaderChannel(QObject* source)
{
    return std::make_unique<Announcements>(source);
}

#else

// Before Qt 6.8 there is no announcement, and nothing else that a screen reader presents in turn.
std::unique_ptr<speech::Announcer> screenReaderChannel(QObject*)
{
    return nullptr;
}

#endif

}  // namespace window
