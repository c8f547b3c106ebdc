// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreader.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <string>
#include <utility>
#include <vector>

namespace window {

namespace {

const QString A11Y_SERVICE = QStringLiteral("org.a11y.Bus");
const QString A11Y_PATH = QStringLiteral("/org/a11y/bus");
const QString PROPERTIES = QStringLiteral("org.freedesktop.DBus.Properties");
const QString STATUS = QStringLiteral("org.a11y.Status");
const QString SCREEN_READER_ENABLED = QStringLiteral("ScreenReaderEnabled");
// Asked once, at start: a bus that does not answer by then has no screen reader to speak of.
constexpr int FIRST_ANSWER_MS = 500;

}  // namespace

// The desktop's screen reader switch, as AT-SPI keeps it: accessibility alone (on as long as any
// client asked for it, and after Orca has quit) is no screen reader listening.
class ScreenReaderSwitch : public QObject {
    Q_OBJECT
public:
    ScreenReaderSwitch()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        QDBusMessage get =
            QDBusMessage::createMethodCall(A11Y_SERVICE, A11Y_PATH, PROPERTIES, QStringLiteral("Get"));
        get << STATUS << SCREEN_READER_ENABLED;
        const QDBusMessage reply = bus.call(get, QDBus::Block, FIRST_ANSWER_MS);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            enabled_ = qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toBool();
        bus.connect(A11Y_SERVICE, A11Y_PATH, PROPERTIES, QStringLiteral("PropertiesChanged"), this,
                    SLOT(changed(QString, QVariantMap, QStringList)));
    }

    bool enabled() const { return enabled_; }

private slots:
    void changed(const QString& interface, const QVariantMap& properties, const QStringList&)
    {
        if (interface == STATUS && properties.contains(SCREEN_READER_ENABLED))
            enabled_ = properties.value(SCREEN_READER_ENABLED).toBool();
    }

private:
    bool enabled_ = false;
};

namespace {

// The texts of one pass of the event loop (one command, one tick), made into one announcement on
// the next pass.
class JoinedTexts : public speech::Announcer {
public:
    JoinedTexts(QObject* source, SendAnnouncement send) : source_(source), send_(std::move(send)) {}

    bool listening() const override { return screenReader_.enabled() && QAccessible::isActive(); }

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
    ScreenReaderSwitch screenReader_;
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

#include "screenreader.moc"
