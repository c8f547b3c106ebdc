// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

// The game's Windows-1252 strings where they meet a Qt widget (wintext.h converts them).
namespace wintext {

QString toQString(const std::string& bytes);
// A character that Windows-1252 lacks becomes "?".
std::string toBytes(const QString& text);
// Upper-cases character by character, keeping the upper form only where Windows-1252 has it.
QString toUpper(const QString& text);

}  // namespace wintext
