#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace quorvel {

// A table as comma-separated values (RFC 4180): a field that holds a
// comma, a quote or a line break is quoted, its quotes doubled; every
// record ends with CR LF. UTF-8, behind a byte order mark so that
// spreadsheets take it for UTF-8 without being asked. A field that a
// spreadsheet would run as a formula ("=", "+", "-", "@", a tab or a CR
// first) gets a leading apostrophe, unless it is a plain number such as "-3".
QByteArray CsvBytes(const QList<QStringList>& records);

} // namespace quorvel
