// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtext.h"

#include "wintext.h"

namespace wintext {

namespace {

// Unit for unit: QString::fromStdU16String would drop a leading byte order mark.
QString fromUnits(const std::u16string& units)
{
    return QString(reinterpret_cast<const QChar*>(units.data()), static_cast<qsizetype>(units.size()));
}

}  // namespace

QString toQString(const std::string& bytes)
{
    return fromUnits(toUtf16(bytes));
}

std::string toBytes(const QString& text)
{
    return fromUtf16(text.toStdU16String());
}

QString toUpper(const QString& text)
{
    return fromUnits(upperCase(text.toStdU16String()));
}

}  // namespace wintext
