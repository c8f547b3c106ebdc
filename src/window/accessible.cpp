// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QProgressBar>

#include "clockbar.h"
#include "game.h"

namespace window {

namespace {

// A label to the screen reader, never a progress bar: Orca speaks a progress bar's value every
// few seconds as it changes, which would mean nothing to the player beside the game's own time
// warnings; a label's value it leaves alone. The value is there only so that the bar's own value
// events have somewhere to go.
class ClockAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ClockAccessible(ClockBar* bar) : QAccessibleWidget(bar, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        return widget()->accessibleName() + QStringLiteral(": ") +
               (bar()->hasClock() ? QString::fromStdString(game::timeLeftWords(bar()->value(), bar()->maximum()))
                                  : QStringLiteral("no clock"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant&) override {}  // the clock is the game's alone
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    const ClockBar* bar() const { return static_cast<const ClockBar*>(widget()); }
};

}  // namespace

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (className == QLatin1String(ClockBar::staticMetaObject.className()) && object != nullptr &&
        object->isWidgetType())
        return new ClockAccessible(static_cast<ClockBar*>(object));
    return nullptr;
}

}  // namespace window
