#pragma once

#include <QByteArray>
#include <QString>

// The library's own converter between the program's 8-bit Windows-1252 texts
// and the UTF-8 of the wire; the library links nothing of the program.

namespace wadapi {

// Undefined bytes become the C1 control of the same value, so every byte
// sequence survives the round trip.
QString FromWindows1252(const char* bytes, qsizetype length);

// A character that Windows-1252 cannot hold becomes '?'.
QByteArray ToWindows1252(const QString& text);

} // namespace wadapi
