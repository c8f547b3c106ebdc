// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProgressBar>

namespace window {

// The clock bar. It looks and counts as a progress bar, but a screen reader reads it as a label,
// its name and the time left in words, and does not speak it as it changes.
class ClockBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ClockBar(QWidget* parent);

    // The bar of a game whose clock ends at last (game::NO_CLOCK: a game without one).
    void setLast(int last);
    bool hasClock() const { return hasClock_; }

private:
    bool hasClock_ = true;
};

}  // namespace window
