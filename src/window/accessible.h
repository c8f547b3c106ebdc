// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace window {

// What a screen reader reads of the window's own kinds of control, as a factory for
// QAccessible::installFactory; null for every other object.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object);

}  // namespace window
