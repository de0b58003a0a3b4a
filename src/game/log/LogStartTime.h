#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

namespace quorvel {

// The game log's start line: "3:07pm, Tuesday, March 2, 2004", the names
// those of the default locale.
QString LogStartTimeText(const QDateTime& when);

// The time that a start line names, read with the default locale's month
// names or else the English ones; invalid when it names none.
QDateTime ReadLogStartTime(QStringView line);

} // namespace quorvel
