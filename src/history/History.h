#pragma once

#include "GameRecord.h"
#include "HistoryDatabase.h"
#include "HistoryRead.h"
#include "HistoryWrites.h"
#include "StandingsRange.h"
#include "StandingsRows.h"

#include <functional>
#include <optional>

namespace quorvel {

// The history of every game kept in one SQLite file. It is opened when it
// is first needed. A file that cannot be opened or turns out damaged is set
// aside under a new name and a new history is started in its place; a file
// of a later version is left alone and no history is kept. The host is told
// once per run, through the notice, of whatever went wrong; the game goes
// on either way.
class History {
public:
    using Notice = std::function<void(const QString& text)>;
    using Now = std::function<QDateTime()>;
    using OutboxWritten = std::function<void()>;

    History(QString path, Notice notice, Now now);

    const QString& Path() const { return path; }

    // Each update is one transaction. The backfill is asked for only when the
    // history lacks the game. A failure is told through the notice, so the
    // game may go on without looking.
    bool RecordQuestion(const GameHeader& header, const QuestionRecord& question,
                        const GameBackfill& backfill);
    bool RecordFinish(const GameHeader& header, const QList<PlayerLine>& finalTable,
                      const QList<PlaceRecord>& places, const GameBackfill& backfill);
    bool RecordRaffles(const GameHeader& header, const QList<RaffleRecord>& raffles,
                       const GameBackfill& backfill);
    // A log's import. A game it adds is left for Send Earlier Games.
    std::optional<ImportOutcome> Import(const GameRecord& record);
    // Recover's import of the running game, shared with the league as the
    // game's updates are.
    std::optional<ImportOutcome> RecordRecovered(const GameRecord& record);

    // While the league is set, every update that changes a game also puts
    // the game in the league's outbox, in the same transaction, and written
    // is called after each such commit. Off at first: the history is then
    // written as it is without a league.
    void ShareWithLeague(OutboxWritten written);
    void StopSharingWithLeague();
    // Moves the updates so far from the write-ahead log into the file, where
    // nobody waits for it: after an import, at the start of a game.
    void Checkpoint();

    HistoryRead<QList<PlayerStanding>> Players(const GameFilter& filter);
    HistoryRead<QList<GameSummary>> Games(const GameFilter& filter, qint64 playerId = 0);
    HistoryRead<GameDetail> Game(qint64 gameId);

private:
    // Runs one operation; when it finds the file damaged, once more on a new
    // history.
    template <typename Result>
    std::optional<Result> Guarded(const std::function<std::optional<Result>()>& operation);
    template <typename Result>
    HistoryRead<Result> Read(const std::function<std::optional<Result>()>& operation);
    void Failed(const HistoryFailure& why);
    bool Update(const std::function<bool(HistoryWrites&)>& work);
    std::optional<ImportOutcome> ImportGame(const GameRecord& record, bool running);
    // The game's update goes to the league too, while it is set.
    bool Shared(qint64 game);
    bool ShareImport(HistoryWrites& writes, const GameRecord& record, ImportOutcome outcome,
                     bool running);
    bool EnsureOpen();
    bool StartAfresh(const HistoryFailure& why);
    void Tell(const QString& text);

    QString path;
    Notice notice;
    Now now;
    HistoryDatabase database;
    OutboxWritten outboxWritten; // set while the league is
    bool queued = false;         // by the update under way
    bool givenUp = false;
    bool told = false;
    // What went wrong last, for a read to tell.
    HistoryFailure failure;
};

// The history file in the program's folder.
QString HistoryFilePath(const QString& programFolder);

} // namespace quorvel
