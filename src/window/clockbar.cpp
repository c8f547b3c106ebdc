// SPDX-License-Identifier: GPL-3.0-or-later
#include "clockbar.h"

#include <QAccessible>

#include "accessible.h"
#include "board.h"
#include "game.h"

namespace window {

ClockBar::ClockBar(QWidget* parent) : QProgressBar(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)installed;
    // Its name carries the time, so a screen reader that keeps names learns each new one.
    connect(this, &QProgressBar::valueChanged, this, [this] {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    });
}

void ClockBar::setLast(int last)
{
    hasClock_ = last != game::NO_CLOCK;
    setRange(game::CLOCK_FIRST, hasClock_ ? last : game::CLOCK_LAST);
    // Without a clock the bar stays empty and says why.
    setFormat(QStringLiteral("No clock"));
    setTextVisible(!hasClock_);
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace window
