#pragma once

#include "GameRecord.h"

#include <QHash>
#include <QSet>
#include <QtGlobal>

#include <optional>

namespace quorvel {

class HistoryDatabase;

// How an import met the game it read.
enum class ImportOutcome {
    Added,    // the history lacked the game
    Extended, // the history had the game, but not all of its questions
    Present,  // the history had all of it
    Empty,    // no question was closed in that game
};

// The statements that change the history, each a part of the caller's
// transaction: false leaves the transaction to be rolled back. One object
// serves one transaction, so what it learns of the players' ids goes with
// the transaction.
class HistoryWrites {
public:
    explicit HistoryWrites(HistoryDatabase& database) : db(database) {}

    // The game's id; 0 when the history lacks it.
    [[nodiscard]] std::optional<qint64> FindGame(const GameKey& key);
    [[nodiscard]] std::optional<qint64> AddGame(const GameHeader& header);
    // The game of the header; when the history lacks it, the game as the
    // backfill gives it, or else (where enter is set) a game without
    // questions yet; 0 when there is none.
    [[nodiscard]] std::optional<qint64> GameFor(const GameHeader& header,
                                                const GameBackfill& backfill, bool enter);

    // Question `number` as closed, in place of any that bore its number.
    [[nodiscard]] bool PutQuestion(qint64 game, const QuestionRecord& question);
    // The players as the game stands now, each with the place of the total.
    [[nodiscard]] bool PutFinalTable(qint64 game, const QList<PlayerLine>& players);
    // The places as Finish awarded them; the game counts as finished.
    [[nodiscard]] bool PutPlaces(qint64 game, const QList<PlaceRecord>& places);
    [[nodiscard]] bool PutRaffles(qint64 game, const QList<RaffleRecord>& raffles);

    // What the record adds to the game of its header.
    [[nodiscard]] std::optional<ImportOutcome> Import(const GameRecord& record);

private:
    // A player of a table by id, and where in the table.
    struct Seat {
        qint64 player = 0;
        qsizetype at = 0;
    };

    std::optional<qint64> PlayerId(const QString& name);
    std::optional<QList<Seat>> Seats(const QList<PlayerLine>& players);
    std::optional<qint64> FindOrAddPlayer(const QString& key, const QString& name);
    bool PutRecord(qint64 game, const GameRecord& record);
    std::optional<QSet<int>> QuestionNumbers(qint64 game);

    HistoryDatabase& db;
    QHash<QString, qint64> playerIds; // by name key
};

// Names are matched in lower case, as the game matches them.
QString NameKey(const QString& name);

} // namespace quorvel
