// SPDX-License-Identifier: GPL-3.0-or-later
#include "clockbar.h"

#include <QAccessible>

#include "accessible.h"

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

}  // namespace window
