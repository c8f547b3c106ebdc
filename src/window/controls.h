// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QWidget>
#include <functional>

namespace window {

// The window's own kinds of control; each hands its events to the window through a callback.

// An edit field that upper-cases whatever is put or typed into it.
class WordField : public QLineEdit {
public:
    explicit WordField(QWidget* parent);
    void setWord(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A list of words: with no entry selected, the arrow keys select the first one.
class WordList : public QListWidget {
public:
    explicit WordList(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The invalid list: key-down runs before the list acts on the key, key-up after it.
class InvalidList : public WordList {
public:
    explicit InvalidList(QWidget* parent) : WordList(parent) {}

    std::function<void()> onEnter;
    std::function<void()> onKeyDown;
    std::function<void()> onKeyUp;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

// The game's texts of this game, an entry each, whole: over the word lists while it has the focus
// and hidden otherwise, so the window shows what it always did. A screen reader presents the
// focused entry as focus, which a braille display holds until the player moves on.
class MessageList : public WordList {
public:
    explicit MessageList(QWidget* parent);

    void append(const QString& text);
    // Shown, the newest entry current, and focused.
    void enter();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

// The window's client area: a click on its bare background is a command; resizes are reported.
class ClientArea : public QWidget {
public:
    explicit ClientArea(QWidget* parent) : QWidget(parent) {}

    std::function<void()> onClick;
    std::function<void()> onResize;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace window
