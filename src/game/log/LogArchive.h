#pragma once

#include <QDateTime>
#include <QString>

// Earlier game logs, kept in the folder "logs" beside the game log and
// named by the time they were put there ("quorvel-2026-12-22-2115.log";
// "-02", "-03" ... behind the time when one minute sees more). Only the
// latest 20 stay.

namespace quorvel {

constexpr int kKeptLogs = 20;

QString LogArchiveFolder(const QString& logPath);

// Moves the log into the archive. True when it moved or there was none.
bool ArchiveGameLog(const QString& logPath, const QDateTime& when);

// Puts a copy of the log into the archive and leaves the log in place.
bool ArchiveGameLogCopy(const QString& logPath, const QDateTime& when);

} // namespace quorvel
