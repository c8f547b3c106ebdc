// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreaderwatch.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QEvent>
#include <array>
#include <map>
#include <set>

namespace window {

namespace {

// Asks over D-Bus for three signs of a screen reader and holds each answer in a flag; running() is
// true when one of them is set. start() sends the questions without waiting, and each stays in an
// optional until its take method has read it, called by the event loop or by running(), whichever
// comes first. Finding listeners takes two steps: takeAddress() connects to the accessibility bus,
// then askRegistry() questions the registry there. Afterwards signals keep the flags current.
const QString A11Y_SERVICE = QStringLiteral("org.a11y.Bus");
const QString A11Y_PATH = QStringLiteral("/org/a11y/bus");
const QString PROPERTIES = QStringLiteral("org.freedesktop.DBus.Properties");
const QString STATUS = QStringLiteral("org.a11y.Status");
const QString SCREEN_READER_ENABLED = QStringLiteral("ScreenReaderEnabled");
const QString REGISTRY_SERVICE = QStringLiteral("org.a11y.atspi.Registry");
const QString REGISTRY_PATH = QStringLiteral("/org/a11y/atspi/registry");
const QString REGISTRY = QStringLiteral("org.a11y.atspi.Registry");
const QString ORCA_SERVICE = QStringLiteral("org.gnome.Orca1.Service");
// A bus that has not answered by then has no screen reader to speak of.
constexpr int ANSWER_MS = 500;

// The events as the registry keeps them ("Object:TextCaretMoved:") or as a client names them
// ("object:text-caret-moved"), in one form.
QString eventKey(QString event)
{
    event = event.toLower().remove(QLatin1Char('-'));
    // Both spellings end up alike: "Object:TextCaretMoved:" is lowered and loses its last colon,
    // "object:text-caret-moved" loses its hyphens, and each gives "object:textcaretmoved".
    while (event.endsWith(QLatin1Char(':')))
        event.chop(1);
    return event;
}

// Written as eventKey() returns them; an entry with a capital, a hyphen or a closing colon would
// match no listener.
const std::array<QString, 5> SCREEN_READER_EVENTS = {
    QStringLiteral("object:textcaretmoved"), QStringLiteral("object:statechanged:focused"),
    QStringLiteral("object:valuechanged"), QStringLiteral("window:activate"),
    QStringLiteral("document:loadcomplete")};

// Runs take from the event loop once call has finished, with an answer or an error. The watcher
// belongs to watch, so nothing is called after watch is gone. It fires even when running() has
// taken the answer already, so take must bear finding nothing to do.
template <typename Take>
void whenAnswered(ScreenReaderWatch* watch, const QDBusPendingCall& call, Take take)
{
    auto* watcher = new QDBusPendingCallWatcher(call, watch);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watch, [watcher, take] {
        watcher->deleteLater();
        take();
    });
}

QString uniqueConnectionName()
{
    static int made = 0;
    // Qt returns the existing connection when a name is used twice, and the destructor closes by
    // name: two watches sharing one would cut each other off.
    return QStringLiteral("zorvane-screen-reader-watch-%1").arg(++made);
}

}  // namespace

bool screenReaderAmong(const std::vector<RegistryListener>& listeners)
{
    // Grouped by client, since one client must ask for all five events: the caret from one and the
    // focus from another do not add up. Repeated events count once, and an empty list gives false.
    std::map<QString, std::set<QString>> eventsOf;
    for (const auto& [bus, event] : listeners)
        eventsOf[bus].insert(eventKey(event));
    for (const auto& [bus, events] : eventsOf) {
        bool all = true;
        for (const QString& wanted : SCREEN_READER_EVENTS)
            all = all && events.count(wanted) != 0;
        if (all)
            return true;
    }
    return false;
}

ScreenReaderWatch::ScreenReaderWatch(QObject* window)
{
    if (window != nullptr)
        window->installEventFilter(this);
    else
        start();
}

bool ScreenReaderWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        watched->removeEventFilter(this);
        // The window queues its first word while it handles the activation, after this filter:
        // one pass later, the questions follow it.
        const auto startQueued = [this] {
            QMetaObject::invokeMethod(this, &ScreenReaderWatch::start, Qt::QueuedConnection);
        };
        QMetaObject::invokeMethod(this, startQueued, Qt::QueuedConnection);
    }
    return false;
}

void ScreenReaderWatch::start()
{
    if (started_)
        return;
    // Set before the connection is tried, so a missing session bus is not tried again: no question
    // is pending then, and running() answers false at once.
    started_ = true;
    session_ = QDBusConnection::sessionBus();
    if (!session_.isConnected())
        return;
    QDBusMessage get = QDBusMessage::createMethodCall(A11Y_SERVICE, A11Y_PATH, PROPERTIES, QStringLiteral("Get"));
    get << STATUS << SCREEN_READER_ENABLED;
    switchCall_ = session_.asyncCall(get, ANSWER_MS);
    whenAnswered(this, *switchCall_, [this] { takeSwitch(); });
    session_.connect(A11Y_SERVICE, A11Y_PATH, PROPERTIES, QStringLiteral("PropertiesChanged"), this,
                     SLOT(statusChanged(QString, QVariantMap, QStringList)));

    auto* orca = new QDBusServiceWatcher(ORCA_SERVICE, session_, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(orca, &QDBusServiceWatcher::serviceOwnerChanged, this, &ScreenReaderWatch::ownNameChanged);
    QDBusMessage owned = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    owned << ORCA_SERVICE;
    ownNameCall_ = session_.asyncCall(owned, ANSWER_MS);
    whenAnswered(this, *ownNameCall_, [this] { takeOwnName(); });

    addressCall_ = session_.asyncCall(
        QDBusMessage::createMethodCall(A11Y_SERVICE, A11Y_PATH, A11Y_SERVICE, QStringLiteral("GetAddress")),
        ANSWER_MS);
    whenAnswered(this, *addressCall_, [this] { takeAddress(); });
}

ScreenReaderWatch::~ScreenReaderWatch()
{
    // Qt keeps a named connection open until it is closed by name. The session bus is shared with
    // the rest of the program and stays open.
    if (a11y_)
        QDBusConnection::disconnectFromBus(a11y_->name());
}

bool ScreenReaderWatch::running()
{
    start();
    // The address comes before the listeners because takeAddress() may send the registry's
    // question, which this same loop then finds and waits for. The first three were sent together,
    // so their time limits overlap. A repeated question sent by takeListeners() is left to the
    // event loop.
    for (auto [call, take] : {std::pair{&switchCall_, &ScreenReaderWatch::takeSwitch},
                              std::pair{&ownNameCall_, &ScreenReaderWatch::takeOwnName},
                              std::pair{&addressCall_, &ScreenReaderWatch::takeAddress},
                              std::pair{&listenersCall_, &ScreenReaderWatch::takeListeners}}) {
        if (*call) {
            (*call)->waitForFinished();
            (this->*take)();
        }
    }
    return switchOn_ || ownName_ || listener_;
}

void ScreenReaderWatch::takeSwitch()
{
    // Empty when running() took the answer first or statusChanged() dropped the question.
    if (!switchCall_ || !switchCall_->isFinished())
        return;
    const QDBusMessage reply = switchCall_->reply();
    switchCall_.reset();
    // Properties.Get wraps its value in a D-Bus variant, which has to be opened before toBool().
    // An error or a timeout leaves the flag as it was.
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        switchOn_ = qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toBool();
}

void ScreenReaderWatch::takeOwnName()
{
    if (!ownNameCall_ || !ownNameCall_->isFinished())
        return;
    const QDBusMessage reply = ownNameCall_->reply();
    ownNameCall_.reset();
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        ownName_ = reply.arguments().constFirst().toBool();
}

void ScreenReaderWatch::takeAddress()
{
    if (!addressCall_ || !addressCall_->isFinished())
        return;
    const QDBusMessage reply = addressCall_->reply();
    addressCall_.reset();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return;
    const QString address = reply.arguments().constFirst().toString();
    if (address.isEmpty())
        return;
    a11y_ = QDBusConnection::connectToBus(address, uniqueConnectionName());
    if (!a11y_->isConnected())
        return;
    // Connected before the first question, so a listener that comes while the registry answers
    // leads to another question.
    for (const char* signal : {"EventListenerRegistered", "EventListenerDeregistered"})
        a11y_->connect(REGISTRY_SERVICE, REGISTRY_PATH, REGISTRY, QString::fromLatin1(signal), this,
                       SLOT(listenersChanged(QString, QString)));
    askRegistry();
}

// Needs a11y_ set: its callers run only once takeAddress() has connected. One question at most is
// on its way.
void ScreenReaderWatch::askRegistry()
{
    if (listenersCall_) {
        askAgain_ = true;
        return;
    }
    listenersCall_ = a11y_->asyncCall(QDBusMessage::createMethodCall(REGISTRY_SERVICE, REGISTRY_PATH, REGISTRY,
                                                                     QStringLiteral("GetRegisteredEvents")),
                                      ANSWER_MS);
    whenAnswered(this, *listenersCall_, [this] { takeListeners(); });
}

void ScreenReaderWatch::takeListeners()
{
    // The watcher of a question that running() has taken may fire when the next one is already
    // out; that one is unfinished and is left alone.
    if (!listenersCall_ || !listenersCall_->isFinished())
        return;
    const QDBusMessage reply = listenersCall_->reply();
    listenersCall_.reset();
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        std::vector<RegistryListener> listeners;
        const auto array = qvariant_cast<QDBusArgument>(reply.arguments().constFirst());
        array.beginArray();
        while (!array.atEnd()) {
            QString bus, event;
            array.beginStructure();
            array >> bus >> event;
            array.endStructure();
            listeners.emplace_back(bus, event);
        }
        array.endArray();
        // Worked out afresh from the whole list, so it also turns false when the screen reader's
        // listeners go. A failed reply keeps the last value.
        listener_ = screenReaderAmong(listeners);
    }
    // Comes after listenersCall_ is reset: with the old question still held, askRegistry() would
    // only set askAgain_ again and send nothing.
    if (askAgain_) {
        askAgain_ = false;
        askRegistry();
    }
}

void ScreenReaderWatch::statusChanged(const QString& interface, const QVariantMap& properties, const QStringList&)
{
    if (interface == STATUS && properties.contains(SCREEN_READER_ENABLED)) {
        // The signal carries the new value, so an answer still on its way is dropped lest it put
        // an older one back.
        switchCall_.reset();
        switchOn_ = properties.value(SCREEN_READER_ENABLED).toBool();
    }
}

// A listener that came or went (Orca registers some forty at its start, one signal each): the
// registry is asked again, once for all of those that come while it answers.
void ScreenReaderWatch::listenersChanged(const QString&, const QString&)
{
    askRegistry();
}

void ScreenReaderWatch::ownNameChanged(const QString&, const QString&, const QString& newOwner)
{
    ownNameCall_.reset();
    // An empty new owner means that the name was given up; a handover from one owner to another
    // keeps the flag true.
    ownName_ = !newOwner.isEmpty();
}

}  // namespace window
