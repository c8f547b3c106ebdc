// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <functional>

namespace window {

// A label that opens a web page when clicked, shown in its focus font while the pointer is over it.
class TURLLink : public QLabel {
public:
    using Notify = std::function<void(TURLLink*)>;

    explicit TURLLink(QWidget* parent = nullptr);

    const QFont& FocusFont() const { return focusFont_; }
    // Copies the settings; later changes to the given font do not reach the label.
    void setFocusFont(const QFont& font) { focusFont_ = font; }
    // The label's own font, held while the focus font is shown.
    const QFont& SavedFont() const { return savedFont_; }

    void setLink(const QString& link) { link_ = link; }

    Notify OnMouseEnter;
    Notify OnMouseLeave;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showFont(const QFont& font);

    QFont focusFont_;
    QFont savedFont_;
    QString link_;
};

}  // namespace window
