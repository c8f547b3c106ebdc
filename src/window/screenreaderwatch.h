// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusPendingReply>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <utility>
#include <vector>

namespace window {

// One listener of the accessibility registry: its bus name and the event it asked for.
using RegistryListener = std::pair<QString, QString>;

// Whether one of the listeners follows what a screen reader presents: the caret, the focus,
// values, windows and web pages, all asked for by one client. A magnifier follows the caret and
// the focus, an on-screen keyboard the focus and the text; neither reads values or pages.
bool screenReaderAmong(const std::vector<RegistryListener>& listeners);

// Whether a screen reader runs, however it was started: the desktop's switch (set by GNOME's
// setting, never by Orca), a screen reader among the registry's listeners (Orca started from a
// terminal or by another desktop), or the name Orca owns from 49 on. Nothing stands before the
// game's first word: the questions go out once window's first activation has been handled (at
// once without a window), their answers come back through the event loop, and only running(),
// asked before they came, waits for them, for a bounded time.
class ScreenReaderWatch : public QObject {
    Q_OBJECT
public:
    explicit ScreenReaderWatch(QObject* window = nullptr);
    ~ScreenReaderWatch() override;
    ScreenReaderWatch(const ScreenReaderWatch&) = delete;
    ScreenReaderWatch& operator=(const ScreenReaderWatch&) = delete;

    bool running();

private slots:
    void statusChanged(const QString& interface, const QVariantMap& properties, const QStringList&);
    void listenersChanged(const QString& bus, const QString& path);
    void ownNameChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    void askRegistry();
    // Each takes its answer in once, whether from the event loop or from a wait in running().
    void takeSwitch();
    void takeOwnName();
    void takeAddress();
    void takeListeners();

    QDBusConnection session_{QString()};
    bool started_ = false;
    std::optional<QDBusConnection> a11y_;
    std::optional<QDBusPendingCall> switchCall_, ownNameCall_, addressCall_, listenersCall_;
    bool switchOn_ = false;
    bool ownName_ = false;
    bool listener_ = false;
    // A change of the listeners came while a question was on its way: ask again on its answer.
    bool askAgain_ = false;
};

}  // namespace window
