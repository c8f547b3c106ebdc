// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Gives each word list a label relation that names it, for the screen readers that read a list
// by its label alone (Orca 43 on a braille display). Installed once, after the application
// object exists, before the first list is made.
class QListWidget;

namespace window {

void installListLabels();

// Qt's list sends the screen reader nothing it acts on when an entry comes or the entries go
// (its model-change event has no AT-SPI form), so Orca went on counting the entries it had seen:
// each is told as a child added, or removed, as AT-SPI's children-changed.
void tellEntryAdded(QListWidget* list);
void tellEntriesGoing(QListWidget* list);

}  // namespace window
