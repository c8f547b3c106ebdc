// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorbox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

#include "errortext.h"
#include "qtext.h"

namespace window::errorbox {

QString applicationTitle(const QString& programPath)
{
    // Without a "/", lastIndexOf gives -1 and the whole path is kept.
    QString name = programPath.mid(programPath.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

std::string boxText(const std::string& message)
{
    return game::boxText(message);
}

void show(QWidget* parent, const std::string& message)
{
    // A widget still holding the mouse would take the clicks meant for the box.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    QMessageBox box(QMessageBox::Critical, applicationTitle(QCoreApplication::applicationFilePath()),
                    wintext::toQString(boxText(message)), QMessageBox::Ok, parent);
    // Qt would otherwise guess the format, and a message containing tags could lose them as
    // markup.
    box.setTextFormat(Qt::PlainText);
    // Runs a nested event loop, so timers still fire while the box is open.
    box.exec();
}

}  // namespace window::errorbox
