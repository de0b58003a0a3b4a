#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Every file the program keeps, and every text crossing the chat client's
// library, is 8-bit Windows-1252. Conversions happen here and nowhere else;
// the chat client's library stand-in uses this unit too.

namespace quorvel {

// Bytes that Windows-1252 leaves undefined map to the C1 control of the same
// value, so any byte sequence converts back unchanged.
QString FromWindows1252(QByteArrayView bytes);

// Characters that Windows-1252 cannot hold become '?', one for each
// character, a pair of surrogates included.
QByteArray ToWindows1252(const QString& text);

// The byte of one character, '?' when Windows-1252 cannot hold it.
char EncodeWindows1252(char32_t ch);

} // namespace quorvel
