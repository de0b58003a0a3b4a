#pragma once

#include "history/HistoryWrites.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quorvel {

class History;

// What became of one log of an import: as the history met its game, or why
// it did not go in.
enum class LogResult {
    Added,
    Extended,
    Present,
    Empty,
    NotAGameLog, // the file is no game log at all
    Unreadable,  // a game log that cannot be read
    NotTaken,    // read, but the history could not take it
};

struct ImportedLog {
    QString path;
    LogResult result = LogResult::Unreadable;
    // Why it could not be read or taken, or that only its complete records were.
    QString note;
};

// Adds the games of earlier game logs to the history, each once: a log
// whose header (start line, question file, host) names a game the history
// has adds only what the history lacks of it. Each log is read whole with
// the game's own reader before anything is written and goes in as one
// transaction, so a bad log changes nothing. The logs are taken in the
// order of their names, which is the archive's order of time.
[[nodiscard]] QList<ImportedLog> ImportGameLogs(History& history, QStringList paths);

} // namespace quorvel
