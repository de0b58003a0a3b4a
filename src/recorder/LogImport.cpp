/*
 * Imports game logs one after the other: each is read, turned into a record and handed to the
 * history. A log that fails becomes a result with a note, and the loop goes on with the next. The
 * history's checkpoint comes once, after the last log.
 */
#include "LogImport.h"

#include "GameRecords.h"
#include "game/log/GameLogReader.h"
#include "history/History.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

QString ReadFailure(const FileError& error) {
    if (error == FileError::InputPastEnd())
        return u"it ends before its header is complete"_s;
    return error.description;
}

// Called only after a read without error, so the header is there and the note only has to tell how
// far the questions came.
QString DamageNote(const GameLogContent& log) {
    if (log.questions.isEmpty())
        return u"its first record is damaged; nothing after the header could be read"_s;
    return u"its end is damaged; it was read up to question %1"_s.arg(
        log.questions.last().questionNumber);
}

ImportedLog ImportOne(History& history, const QString& path) {
    GameLogContent log;
    if (const FileError error = ReadGameLog(path, log); error.IsError())
        return {path, std::nullopt, true, ReadFailure(error)};
    // The file's last change serves as the start time when the start line holds none that can be
    // read.
    const std::optional<ImportOutcome> outcome =
        history.Import(RecordOf(log, QFileInfo(path).lastModified()));
    if (!outcome)
        return {path, std::nullopt, false, u"the history cannot take it"_s};
    // A damaged log still counts as read: its complete records are in the history, and the note
    // tells the rest.
    return {path, outcome, true, log.damaged ? DamageNote(log) : QString()};
}

} // namespace

QList<ImportedLog> ImportGameLogs(History& history, QStringList paths) {
    // Compares names without their folders, so logs from several folders mix by name; equal names
    // keep the order they were given in.
    std::stable_sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
        return QFileInfo(a).fileName() < QFileInfo(b).fileName();
    });
    QList<ImportedLog> imported;
    for (const QString& path : paths)
        imported << ImportOne(history, path);
    history.Checkpoint();
    return imported;
}

} // namespace quorvel
