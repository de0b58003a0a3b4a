#pragma once

#include <QChar>
#include <QStringView>

// Small text rules that the file readers and the game's readers share.

namespace quorvel {

// Drops spaces, and only spaces, at both ends: a tab or a control character
// in a name stays part of it.
QStringView TrimSpaces(QStringView text);

// A to Z become a to z; every other character stays as it is.
QChar AsciiLower(QChar ch);

} // namespace quorvel
