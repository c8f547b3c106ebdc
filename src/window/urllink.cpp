// SPDX-License-Identifier: GPL-3.0-or-later
#include "urllink.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace window {

// Swaps the label's font as the pointer enters and leaves, and opens the link when the left button
// is released over the label.
TURLLink::TURLLink(QWidget* parent) : QLabel(parent), savedFont_(font())
{
    setFocusPolicy(Qt::NoFocus);
    // Clicks on a link never reach the window's background.
    setAttribute(Qt::WA_NoMousePropagation);
}

void TURLLink::showFont(const QFont& shown)
{
    setFont(shown);
    adjustSize();
}

void TURLLink::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    // Read on each entry, before the swap, so leaving restores whatever font the label had then.
    savedFont_ = font();
    showFont(focusFont_);
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TURLLink::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    showFont(savedFont_);
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TURLLink::mousePressEvent(QMouseEvent* event)
{
    // Accepted so that the release comes to this label too.
    event->accept();
}

void TURLLink::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Dragging off before letting go cancels the click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    if (!link_.isEmpty())
        QDesktopServices::openUrl(QUrl(link_));
}

}  // namespace window
