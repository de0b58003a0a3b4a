/*
 * Gathers one game of the history into a SharedGame by a run of queries keyed by the game's id.
 * The header is read first, as it tells whether the game exists; questions, final table, places
 * and raffles follow. The readers here fill one local object, and the first failure ends the run
 * and drops it, so a caller gets a whole game or none.
 */
#include "GameExport.h"

#include "HistoryDatabase.h"
#include "StandingsQueries.h"
#include "StandingsRange.h"

#include <QSqlQuery>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// The header and whether the game was finished; false when there is no such game.
std::optional<bool> ReadHeader(HistoryDatabase& db, qint64 gameId, SharedGame& game) {
    QSqlQuery* row = db.Run(u"SELECT start_line, question_file, host, started_at, finished"
                            u" FROM games WHERE id = ?"_s,
                            {gameId});
    // A failed statement gives nullopt and a missing row gives false; the finished flag goes into
    // game, not into the result.
    if (!row)
        return std::nullopt;
    if (!row->next())
        return false;
    game.record.header = {
        {row->value(0).toString(), row->value(1).toString(), row->value(2).toString()},
        TimeFromStored(row->value(3).toString())};
    game.finished = row->value(4).toInt() != 0;
    // One row is read and no next() runs past it, so the query is told here that no more is
    // wanted.
    row->finish();
    return true;
}

bool ReadFinalTable(HistoryDatabase& db, qint64 gameId, SharedGame& game) {
    // The seat alone sets the order of the lines; totals are not compared here.
    QSqlQuery* rows = db.Run(u"SELECT p.name, gp.total FROM game_players gp"
                             u" JOIN players p ON p.id = gp.player_id"
                             u" WHERE gp.game_id = ? ORDER BY gp.seat"_s,
                             {gameId});
    if (!rows)
        return false;
    while (rows->next())
        game.finalTable << PlayerLine{rows->value(0).toString(), {}, 0, rows->value(1).toDouble()};
    return true;
}

bool ReadPlaces(HistoryDatabase& db, qint64 gameId, SharedGame& game) {
    QSqlQuery* rows = db.Run(u"SELECT pl.place, p.name, pl.score, pl.prize FROM places pl"
                             u" JOIN players p ON p.id = pl.player_id"
                             u" WHERE pl.game_id = ? ORDER BY pl.place"_s,
                             {gameId});
    if (!rows)
        return false;
    // No rows leave the list empty and still count as success, as for a game whose places are not
    // awarded yet.
    while (rows->next())
        game.places << PlaceRecord{rows->value(0).toInt(), rows->value(1).toString(),
                                   rows->value(2).toDouble(), rows->value(3).toString()};
    return true;
}

bool ReadRaffles(HistoryDatabase& db, qint64 gameId, SharedGame& game) {
    QSqlQuery* rows =
        db.Run(u"SELECT winner, prize FROM raffles WHERE game_id = ? ORDER BY number"_s, {gameId});
    if (!rows)
        return false;
    while (rows->next())
        game.record.raffles << RaffleRecord{rows->value(0).toString(), rows->value(1).toString()};
    return true;
}

} // namespace

std::optional<SharedGame> ReadSharedGame(HistoryDatabase& db, qint64 gameId) {
    SharedGame game;
    const std::optional<bool> found = ReadHeader(db, gameId, game);
    if (!found || !*found)
        return std::nullopt;
    std::optional<QList<QuestionRecord>> questions = ReadQuestions(db, gameId);
    if (!questions || !ReadFinalTable(db, gameId, game) || !ReadPlaces(db, gameId, game) ||
        !ReadRaffles(db, gameId, game))
        return std::nullopt;
    game.record.questions = std::move(*questions);
    return game;
}

} // namespace quorvel
