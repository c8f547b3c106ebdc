#pragma once

#include <QString>
#include <string>

// Where the game's Windows-1252 bytes meet a widget.
namespace wintext {

QString toQString(const std::string& bytes);
// A character that Windows-1252 lacks becomes "?".
std::string toBytes(const QString& text);
// Upper-cases character by character, keeping the upper form only where Windows-1252 has it.
QString toUpper(const QString& text);

}  // namespace wintext
