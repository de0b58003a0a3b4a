/*
 * Turns each log file into a game record and offers it to the history, giving one result for each
 * path. A log that fails ends in its own result with a reason, and the loop goes on to the next.
 * The history's checkpoint comes once, after the last log.
 */
#include "LogImport.h"

#include "GameRecords.h"
#include "files/FileBytes.h"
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

// The damage may precede the first question, and last() needs a list that isn't empty. With
// question 12 read last, the note says "up to question 12".
QString DamageNote(const GameLogContent& log) {
    if (log.questions.isEmpty())
        return u"its first record is damaged; nothing after the header could be read"_s;
    return u"its end is damaged; it was read up to question %1"_s.arg(
        log.questions.last().questionNumber);
}

LogResult ResultOf(ImportOutcome outcome) {
    switch (outcome) {
    case ImportOutcome::Added:
        return LogResult::Added;
    case ImportOutcome::Extended:
        return LogResult::Extended;
    case ImportOutcome::Present:
        return LogResult::Present;
    case ImportOutcome::Empty:
        break;
    }
    return LogResult::Empty;
}

ImportedLog ImportOne(History& history, const QString& path) {
    QByteArray bytes;
    if (const FileError error = ReadFileBytes(path, bytes); error.IsError())
        return {path, LogResult::Unreadable, ReadFailure(error)};
    // Tested before parsing, so that a foreign file is reported as no game log instead of an
    // unreadable one.
    if (!BeginsAsGameLog(bytes))
        return {path, LogResult::NotAGameLog, QString()};
    FileError error;
    const GameLogContent log = ReadGameLogBytes(bytes, error);
    if (error.IsError())
        return {path, LogResult::Unreadable, ReadFailure(error)};
    // The file's modification time serves as the start when the log names none that can be read.
    const std::optional<ImportOutcome> outcome =
        history.Import(RecordOf(log, QFileInfo(path).lastModified()));
    if (!outcome)
        return {path, LogResult::NotTaken, u"the history cannot take it"_s};
    return {path, ResultOf(*outcome), log.damaged ? DamageNote(log) : QString()};
}

} // namespace

// Only the file name is compared, not the folder; logs of equal name keep the order they were
// given in.
QList<ImportedLog> ImportGameLogs(History& history, QStringList paths) {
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
