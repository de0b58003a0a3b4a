#pragma once

#include "history/HistoryWrites.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

class History;

// What became of one log of an import.
struct ImportedLog {
    QString path;
    // None: the log could not be read, or the history could not take it.
    std::optional<ImportOutcome> outcome;
    // False when the log was read but the history could not take it.
    bool read = true;
    // Why it could not be read or taken, or that only its complete records were.
    QString note;
};

// Adds the games of earlier game logs to the history, each once: a log
// whose header (start line, question file, host) names a game the history
// has adds only what the history lacks of it. Each log is read whole with
// the game's own reader before anything is written and goes in as one
// transaction, so a bad log changes nothing. The logs are taken in the
// order of their names, which is the archive's order of time.
QList<ImportedLog> ImportGameLogs(History& history, QStringList paths);

} // namespace quorvel
