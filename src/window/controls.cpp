// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QValidator>

#include "listaccessible.h"
#include "qtext.h"

namespace window {

namespace {

// True when the focus moves into a control, as opposed to coming back to it because the window
// was activated again or a menu closed.
bool focusEnters(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// Typing and pasting pass through here, so every way into the field upper-cases.
class UpperCase : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = wintext::toUpper(input);
        return Acceptable;
    }
};

}  // namespace

WordField::WordField(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new UpperCase(this));
}

void WordField::setWord(const QString& text)
{
    setText(wintext::toUpper(text));
}

void WordField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason && focusEnters(event->reason()))
        selectAll();
}

bool InvalidList::event(QEvent* event)
{
    // Tab leaves the list before keyPressEvent would see it; the key went down in the list all the same.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && onKeyDown)
            onKeyDown();
    }
    return QListWidget::event(event);
}

void InvalidList::keyPressEvent(QKeyEvent* event)
{
    if (onKeyDown)
        onKeyDown();
    WordList::keyPressEvent(event);
}

WordList::WordList(QWidget* parent) : QListWidget(parent)
{
    installListLabels();
}

MessageList::MessageList(QWidget* parent) : WordList(parent)
{
    setWordWrap(true);
    hide();
}

void MessageList::append(const QString& text)
{
    addItem(text);
    tellEntryAdded(this);
}

void MessageList::enter()
{
    show();
    raise();
    if (count() > 0)
        setCurrentRow(count() - 1);
    setFocus(Qt::ShortcutFocusReason);
}

// Away to another window the list stays, so that the focus comes back to it.
void MessageList::focusOutEvent(QFocusEvent* event)
{
    WordList::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        hide();
}

void WordList::keyPressEvent(QKeyEvent* event)
{
    if (selectedItems().isEmpty() && count() > 0) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_PageUp:
            // No current entry: the move lands on the first, which the arrows must select rather
            // than the one after it.
            setCurrentItem(nullptr);
            break;
        case Qt::Key_End:
        case Qt::Key_PageDown:
            // From the top, as in any list.
            if (!currentIndex().isValid())
                selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
            break;
        default:
            break;
        }
    }
    QListWidget::keyPressEvent(event);
}

void InvalidList::keyReleaseEvent(QKeyEvent* event)
{
    QListWidget::keyReleaseEvent(event);
    // A held key repeats its press only, as the game expects.
    if (!event->isAutoRepeat() && onKeyUp)
        onKeyUp();
}

void InvalidList::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    if (focusEnters(event->reason()) && onEnter)
        onEnter();
}

void ClientArea::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QWidget::mouseReleaseEvent(event);
    if (click && onClick)
        onClick();
}

void ClientArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (onResize)
        onResize();
}

}  // namespace window
