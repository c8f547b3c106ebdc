// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

class QWidget;

// The application's report of an error that escaped a handler.
namespace window::errorbox {

// The program file's name without its folder, cut at its first ".", every character after the
// first in lower case: "/opt/WORDGAME.EXE" gives "Wordgame".
QString applicationTitle(const QString& programPath);

// The message, with "." appended when its last byte comes after "." in the code page, so a
// message ending in ".", "!" or ")" stays as it is.
std::string boxText(const std::string& message);

// Shows the box (stop icon, one OK) captioned with the application title; returns when closed.
void show(QWidget* parent, const std::string& message);

}  // namespace window::errorbox
