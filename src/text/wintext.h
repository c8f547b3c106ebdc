// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

// The game's strings are Windows-1252 bytes; this is the one place they are converted, where
// they meet a widget or the voice.
namespace wintext {

QString toQString(const std::string& bytes);
// For the voice, which takes UTF-8.
std::string toUtf8(const std::string& bytes);
// A character that Windows-1252 lacks becomes "?".
std::string toBytes(const QString& text);
// Upper-cases character by character, keeping the upper form only where Windows-1252 has it.
QString toUpper(const QString& text);

}  // namespace wintext
