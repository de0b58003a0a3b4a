/*
 * Records questions, finishes and raffles in the history database, imports whole games and answers
 * queries on them. A writing method hands its statements to Update, which runs them in one
 * transaction through Guarded; queries pass through Read, which uses Guarded too. Guarded opens
 * the file on demand and runs the work again on a new file after damage, so work must be able to
 * run twice. Once givenUp is set, no later call tries the file again. The queued flag carries word
 * from inside a transaction to Update, which calls outboxWritten only after the commit.
 */
#include "History.h"

#include "HistorySchema.h"
#include "HistorySetAside.h"
#include "LeagueOutbox.h"
#include "StandingsQueries.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// Both values go into one arg call, so a percent sign and digit in SQLite's words or in the file
// name is not taken for a marker, as it could be with two calls in a row.
QString SetAsideText(const QString& aside, const HistoryFailure& why) {
    return u"The game history could not be used (%1), so a new one has been started.\r\n"
           u"The old file is kept as %2.\r\n"
           u"File > Import Game Logs... brings earlier games back from their logs."_s.arg(
               why.text, QDir::toNativeSeparators(aside));
}

QString ProblemText(const HistoryFailure& why) {
    return why.fault == HistoryFault::Newer
               ? u"it was written by a newer version of Quorvel and is left as it is"_s
               : why.text;
}

QString NotKeptText(const QString& path, const HistoryFailure& why) {
    return u"The game history %1 cannot be used: %2.\r\n"
           u"The game goes on, but what cannot be written is not kept in the history."_s.arg(
               QDir::toNativeSeparators(path), ProblemText(why));
}

QString NotReadText(const QString& path, const HistoryFailure& why) {
    return u"The game history %1 cannot be read: %2."_s.arg(QDir::toNativeSeparators(path),
                                                            ProblemText(why));
}

} // namespace

QString HistoryFilePath(const QString& programFolder) {
    return QDir(programFolder).filePath(u"history.sqlite"_s);
}

History::History(QString historyPath, Notice hostNotice, Now clock)
    : path(std::move(historyPath)), notice(std::move(hostNotice)), now(std::move(clock)),
      database(HistoryMigrations()) {}

// Runs the operation at most twice. Only Damaged leads to the second run, which works on a new,
// empty history, so a read can then succeed with no rows. Unavailable, such as a full disk, fails
// at once and leaves the open file in place.
template <typename Result>
std::optional<Result> History::Guarded(const std::function<std::optional<Result>()>& operation) {
    if (!EnsureOpen())
        return std::nullopt;
    std::optional<Result> result = operation();
    if (!result && database.Failure().fault == HistoryFault::Damaged &&
        StartAfresh(database.Failure()))
        result = operation();
    if (!result)
        Failed(database.Failure());
    return result;
}

template <typename Result>
HistoryRead<Result> History::Read(const std::function<std::optional<Result>()>& operation) {
    std::optional<Result> result = Guarded(operation);
    if (result)
        return {std::move(result), QString()};
    // Guarded gives no value only after Failed has run, now or when the history was given up, so
    // failure holds a reason.
    return {std::nullopt, NotReadText(path, failure)};
}

void History::Failed(const HistoryFailure& why) {
    failure = why;
    Tell(NotKeptText(path, why));
}

bool History::Update(const std::function<bool(HistoryWrites&)>& work) {
    const bool committed = Guarded<bool>([&]() -> std::optional<bool> {
                               // Both lines belong inside the operation: a second run must not use
                               // player ids or a queued mark from the first, whose transaction was
                               // rolled back.
                               HistoryWrites writes(database);
                               queued = false;
                               if (database.Update([&] { return work(writes); }))
                                   return true;
                               // Guarded takes a missing value for failure; a plain false would
                               // pass as a result.
                               return std::nullopt;
                           }).has_value();
    // Waiting for the commit lets a reader on another connection find the outbox row.
    if (committed && queued)
        outboxWritten();
    return committed;
}

bool History::Shared(qint64 game) {
    // Having no league counts as success, since false would roll back the game's own update.
    if (!outboxWritten)
        return true;
    queued = true;
    return LeagueOutbox(database).Queue(game);
}

void History::ShareWithLeague(OutboxWritten written) {
    outboxWritten = std::move(written);
}

void History::StopSharingWithLeague() {
    outboxWritten = nullptr;
}

bool History::RecordQuestion(const GameHeader& header, const QuestionRecord& question,
                             const GameBackfill& backfill) {
    return Update([&](HistoryWrites& writes) {
        const std::optional<qint64> game = writes.GameFor(header, backfill, true);
        return game && writes.PutQuestion(*game, question) &&
               writes.PutFinalTable(*game, question.players) && Shared(*game);
    });
}

// Finish and the raffles come after a closed question: a game that never
// had one does not enter.
bool History::RecordFinish(const GameHeader& header, const QList<PlayerLine>& finalTable,
                           const QList<PlaceRecord>& places, const GameBackfill& backfill) {
    return Update([&](HistoryWrites& writes) {
        const std::optional<qint64> game = writes.GameFor(header, backfill, false);
        // An id of 0 commits without storing the table or places and reports success; no value
        // means the lookup failed and rolls back.
        return game && (*game == 0 || (writes.PutFinalTable(*game, finalTable) &&
                                       writes.PutPlaces(*game, places) && Shared(*game)));
    });
}

bool History::RecordRaffles(const GameHeader& header, const QList<RaffleRecord>& raffles,
                            const GameBackfill& backfill) {
    return Update([&](HistoryWrites& writes) {
        const std::optional<qint64> game = writes.GameFor(header, backfill, false);
        return game && (*game == 0 || (writes.PutRaffles(*game, raffles) && Shared(*game)));
    });
}

std::optional<ImportOutcome> History::Import(const GameRecord& record) {
    return ImportGame(record, false);
}

std::optional<ImportOutcome> History::RecordRecovered(const GameRecord& record) {
    return ImportGame(record, true);
}

std::optional<ImportOutcome> History::ImportGame(const GameRecord& record, bool running) {
    std::optional<ImportOutcome> outcome;
    const bool committed = Update([&](HistoryWrites& writes) {
        outcome = writes.Import(record);
        return outcome && ShareImport(writes, record, *outcome, running);
    });
    // The import may have set outcome before a later step or the commit failed, so it counts only
    // once committed.
    return committed ? outcome : std::nullopt;
}

// The running game is shared whenever it is there; a log's import only
// changes what a league had of a game it extends.
bool History::ShareImport(HistoryWrites& writes, const GameRecord& record, ImportOutcome outcome,
                          bool running) {
    // Present, for instance, is shared for the running game but not for a log, and neither is a
    // game that a log has Added.
    const bool changed =
        running ? outcome != ImportOutcome::Empty : outcome == ImportOutcome::Extended;
    if (!changed || (running && !outboxWritten))
        return true;
    const std::optional<qint64> game = writes.FindGame(record.header.key);
    if (!game)
        return false;
    if (running)
        return Shared(*game);
    // Reached for an extended log game even while no league is set; Imported is told which it is.
    // No value from it rolls the import back.
    const std::optional<bool> requeued =
        LeagueOutbox(database).Imported(*game, bool(outboxWritten));
    queued = queued || requeued.value_or(false);
    return requeued.has_value();
}

void History::Checkpoint() {
    // A history not yet opened is not opened for this. Configure turns automatic checkpoints off,
    // so the log otherwise keeps growing while the connection is open.
    if (database.IsOpen())
        database.Checkpoint();
}

HistoryRead<QList<PlayerStanding>> History::Players(const GameFilter& filter) {
    return Read<QList<PlayerStanding>>([&] { return ReadPlayerStandings(database, filter); });
}

HistoryRead<QList<GameSummary>> History::Games(const GameFilter& filter, qint64 playerId) {
    return Read<QList<GameSummary>>([&] { return ReadGames(database, filter, playerId); });
}

HistoryRead<GameDetail> History::Game(qint64 gameId) {
    return Read<GameDetail>([&] { return ReadGame(database, gameId); });
}

bool History::EnsureOpen() {
    if (database.IsOpen())
        return true;
    if (givenUp)
        return false;
    if (database.Open(path))
        return true;
    const HistoryFailure why = database.Failure();
    // Here any fault but Newer sets an existing file aside, Unavailable included, unlike in
    // Guarded. With no file at the path there is nothing to move, so the history is given up.
    if (why.fault != HistoryFault::Newer && QFileInfo::exists(path))
        return StartAfresh(why);
    givenUp = true;
    Failed(why);
    return false;
}

bool History::StartAfresh(const HistoryFailure& why) {
    // The connection and its prepared statements must let go of the file before it is renamed;
    // Windows refuses to rename a file held open by SQLite.
    database.Close();
    const std::optional<QString> aside = SetAsideHistory(path, now());
    if (!aside || !database.Open(path)) {
        givenUp = true;
        // If the move failed, the first fault is still the reason; if the new file would not open,
        // its own fault is.
        Failed(aside ? database.Failure() : why);
        return false;
    }
    Tell(SetAsideText(*aside, why));
    return true;
}

void History::Tell(const QString& text) {
    if (told)
        return;
    // Set before the call, so a notice that comes back into the history cannot be told twice.
    // Later faults still reach failure through Failed.
    told = true;
    if (notice)
        notice(text);
}

} // namespace quorvel
