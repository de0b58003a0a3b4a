#pragma once

#include "FileError.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

// The rules that the settings, macro and prize files share: how headers and
// keys are recognised, and how numbers and true/false values are written and
// read.

namespace quorvel {

// True when the line starts with lowerText in any letter case; the rest of
// the line is not looked at.
bool BeginsWith(QStringView line, QStringView lowerText);

// Spaces around the number are allowed; a fraction rounds to the nearest
// integer, halves to the even one. Fails on anything else and outside the
// 16-bit range.
FileError ReadNumber(QStringView text, qint16& value);
// The same over the range lowest to highest, for a value beyond 16 bits.
FileError ReadNumber(QStringView text, qint32 lowest, qint32 highest, qint32& value);

// "True" or "False" in any case, or a number (0 is false).
FileError ReadTrueFalse(QStringView text, bool& flag);

// A sign place (space or "-"), the digits and one space: " 2 ", "-15 ".
QString NumberText(qint16 value);

QString TrueFalseText(bool flag);

// A text is worth writing when it sorts after a single space: not empty, not
// one space, not starting with a control character.
bool SortsAfterSpace(const QString& text);

} // namespace quorvel
