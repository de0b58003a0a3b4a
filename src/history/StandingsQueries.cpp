/*
 * Turns the history's tables into player standings, game summaries and whole games. ReadSummaries
 * puts one GameSelection, a range or a single game, into four statements: the first builds the
 * summaries, and the later ones find them again through a hash from game id to list position.
 * ReadGame joins that same read with the questions and the final table. A failed statement gives
 * none for the whole call, and whatever was read before it is dropped.
 */
#include "StandingsQueries.h"

#include "HistoryDatabase.h"

#include <QHash>
#include <QSqlQuery>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// The range's games by their ids; binds from, before and limit.
const QString kRangeIds = u"SELECT id FROM games WHERE started_at >= ? AND started_at < ?"
                          u" ORDER BY started_at DESC, id DESC LIMIT ?"_s;

// The order must match the three ? of kRangeIds. SQLite takes a limit of -1 as no limit.
QVariantList RangeValues(const GameFilter& filter) {
    return {filter.from, filter.before, filter.limit};
}

// Which games a read of summaries takes: a condition on the games g, with
// the values it binds.
struct GameSelection {
    // This text takes the place of %1 in a statement, so it has to call the games table g and hold
    // one ? for each of the values, in their order.
    QString where;
    QVariantList values;
};

// The limit is applied before the player is looked at: with limit 10 and a player who was in 4 of
// the latest 10 games, 4 games come out, not his own latest 10. The player's id is bound twice,
// because a 0 makes the first test true and so lets the games of all players through.
GameSelection InRange(const GameFilter& filter, qint64 playerId) {
    return {
        u"g.id IN ("_s + kRangeIds +
            u") AND (? = 0 OR g.id IN (SELECT game_id FROM game_players WHERE player_id = ?))"_s,
        RangeValues(filter) << playerId << playerId};
}

GameSelection OneGame(qint64 gameId) {
    return {u"g.id = ?"_s, {gameId}};
}

// The column numbers follow the first SELECT in ReadSummaries, so a column added or moved there
// has to be matched here.
GameSummary SummaryOf(const QSqlQuery& row) {
    GameSummary game;
    game.id = row.value(0).toLongLong();
    game.startedAt = TimeFromStored(row.value(1).toString());
    game.questionFile = row.value(2).toString();
    game.host = row.value(3).toString();
    game.finished = row.value(4).toInt() != 0;
    game.players = row.value(5).toInt();
    game.questions = row.value(6).toInt();
    return game;
}

// Rows of (game id, ...) spread over the summaries they belong to.
template <typename Add>
bool ForEachOfGames(HistoryDatabase& db, const QString& sql, const GameSelection& selection,
                    Add add) {
    // The condition goes into the text while its values are bound. Those values are the only ones
    // passed, so sql must hold %1 once and bring no ? of its own; its first column must be the
    // game's id.
    QSqlQuery* rows = db.Run(sql.arg(selection.where), selection.values);
    if (!rows)
        return false;
    while (rows->next())
        add(rows->value(0).toLongLong(), *rows);
    return true;
}

std::optional<QList<GameSummary>> ReadSummaries(HistoryDatabase& db,
                                                const GameSelection& selection) {
    QList<GameSummary> games;
    QHash<qint64, qsizetype> at;
    // The id must be in the hash, since QHash answers a missing one with 0, the position of the
    // first game. The later statements use the same selection as the first, which keeps their ids
    // among those already read.
    const auto summary = [&](qint64 id) -> GameSummary& { return games[at.value(id)]; };
    // The summaries have to be read first, as the other three statements add to them. The && skips
    // the rest after a failure.
    const bool read =
        ForEachOfGames(db,
                       u"SELECT g.id, g.started_at, g.question_file, g.host, g.finished,"
                       u" (SELECT COUNT(*) FROM game_players gp WHERE gp.game_id = g.id),"
                       u" (SELECT COUNT(*) FROM questions q WHERE q.game_id = g.id)"
                       u" FROM games g WHERE %1 ORDER BY g.started_at DESC, g.id DESC"_s,
                       selection,
                       [&](qint64 id, const QSqlQuery& row) {
                           // The size before the append is the position the new summary gets: 0
                           // for the first game, 1 for the second.
                           at.insert(id, games.size());
                           games << SummaryOf(row);
                       }) &&
        ForEachOfGames(db,
                       u"SELECT pl.game_id, pl.place, p.name, pl.score, pl.prize"
                       u" FROM places pl JOIN players p ON p.id = pl.player_id"
                       u" WHERE pl.game_id IN (SELECT g.id FROM games g WHERE %1)"
                       u" ORDER BY pl.game_id, pl.place"_s,
                       selection,
                       [&](qint64 id, const QSqlQuery& row) {
                           // These are the awarded places. A game that has them is shut out of the
                           // next statement by its NOT EXISTS, so its winners are not listed
                           // twice.
                           summary(id).winners
                               << PlaceRecord{row.value(1).toInt(), row.value(2).toString(),
                                              row.value(3).toDouble(), row.value(4).toString()};
                       }) &&
        ForEachOfGames(db,
                       u"SELECT gp.game_id, gp.place, p.name, gp.total"
                       u" FROM game_players gp JOIN players p ON p.id = gp.player_id"
                       u" WHERE gp.place <= 3 AND gp.game_id IN (SELECT g.id FROM games g"
                       u" WHERE %1) AND NOT EXISTS (SELECT 1 FROM places x"
                       u" WHERE x.game_id = gp.game_id)"
                       u" ORDER BY gp.game_id, gp.place, gp.seat"_s,
                       selection,
                       [&](qint64 id, const QSqlQuery& row) {
                           // Without awarded places the winners come from the final table, with an
                           // empty prize. Equal totals can bring more than three: places 1, 2, 3,
                           // 3 give four records.
                           summary(id).winners << PlaceRecord{row.value(1).toInt(),
                                                              row.value(2).toString(),
                                                              row.value(3).toDouble(),
                                                              {}};
                       }) &&
        ForEachOfGames(db,
                       u"SELECT r.game_id, r.winner, r.prize FROM raffles r"
                       u" WHERE r.game_id IN (SELECT g.id FROM games g WHERE %1)"
                       u" ORDER BY r.game_id, r.number"_s,
                       selection, [&](qint64 id, const QSqlQuery& row) {
                           summary(id).raffles
                               << RaffleRecord{row.value(1).toString(), row.value(2).toString()};
                       });
    if (!read)
        return std::nullopt;
    return games;
}

// Appends to game.players, so that list has to come in empty. Players who share a place follow
// each other by seat.
bool ReadFinalTable(HistoryDatabase& db, qint64 gameId, GameDetail& game) {
    QSqlQuery* rows = db.Run(u"SELECT p.name, gp.total, gp.place"
                             u" FROM game_players gp JOIN players p ON p.id = gp.player_id"
                             u" WHERE gp.game_id = ? ORDER BY gp.place, gp.seat"_s,
                             {gameId});
    if (!rows)
        return false;
    while (rows->next())
        game.players << FinalStanding{rows->value(0).toString(), rows->value(1).toDouble(),
                                      rows->value(2).toInt()};
    return true;
}

} // namespace

std::optional<QList<PlayerStanding>> ReadPlayerStandings(HistoryDatabase& db,
                                                         const GameFilter& filter) {
    // A comparison is 0 or 1 in SQLite, so SUM(gp.place = 1) counts wins: places 1, 3 and 5 give 1
    // win and 2 games in the top three. ORDER BY 6 and 4 are column numbers, the summed totals and
    // the wins, so moving a column changes the sorting. The name's key settles what is still
    // equal.
    QSqlQuery* rows =
        db.Run(u"SELECT p.id, p.name, COUNT(*), SUM(gp.place = 1),"
               u" SUM(gp.place <= 3), SUM(gp.total), MAX(gp.total)"
               u" FROM game_players gp JOIN players p ON p.id = gp.player_id"
               u" WHERE gp.game_id IN ("_s +
                   kRangeIds + u") GROUP BY p.id ORDER BY 6 DESC, 4 DESC, p.name_key"_s,
               RangeValues(filter));
    if (!rows)
        return std::nullopt;
    QList<PlayerStanding> standings;
    while (rows->next())
        standings << PlayerStanding{rows->value(0).toLongLong(), rows->value(1).toString(),
                                    rows->value(2).toInt(),      rows->value(3).toInt(),
                                    rows->value(4).toInt(),      rows->value(5).toDouble(),
                                    rows->value(6).toDouble()};
    return standings;
}

std::optional<QList<GameSummary>> ReadGames(HistoryDatabase& db, const GameFilter& filter,
                                            qint64 playerId) {
    return ReadSummaries(db, InRange(filter, playerId));
}

std::optional<QList<QuestionRecord>> ReadQuestions(HistoryDatabase& db, qint64 gameId) {
    QList<QuestionRecord> questions;
    // Leads from a question's number to its position in the list, so the numbers need not start at
    // 0 or run without gaps.
    QHash<int, qsizetype> at;
    QSqlQuery* rows = db.Run(u"SELECT number, question_index, text FROM questions"
                             u" WHERE game_id = ? ORDER BY number"_s,
                             {gameId});
    if (!rows)
        return std::nullopt;
    while (rows->next()) {
        at.insert(rows->value(0).toInt(), questions.size());
        questions << QuestionRecord{
            rows->value(0).toInt(), rows->value(1).toInt(), rows->value(2).toString(), {}, {}};
    }
    // Tally lines and player lines are attached by question number, which works only once all the
    // questions are in the list and the hash. The rank and seat in the ORDER BY settle the order
    // within a question.
    rows = db.Run(u"SELECT number, answer, count FROM tallies WHERE game_id = ?"
                  u" ORDER BY number, rank"_s,
                  {gameId});
    if (!rows)
        return std::nullopt;
    while (rows->next())
        questions[at.value(rows->value(0).toInt())].tally
            << TallyLine{rows->value(1).toString(), rows->value(2).toInt()};
    rows = db.Run(u"SELECT s.number, p.name, s.answer, s.points, s.total"
                  u" FROM scores s JOIN players p ON p.id = s.player_id"
                  u" WHERE s.game_id = ? ORDER BY s.number, s.seat"_s,
                  {gameId});
    if (!rows)
        return std::nullopt;
    while (rows->next())
        questions[at.value(rows->value(0).toInt())].players
            << PlayerLine{rows->value(1).toString(), rows->value(2).toString(),
                          rows->value(3).toInt(), rows->value(4).toDouble()};
    return questions;
}

std::optional<GameDetail> ReadGame(HistoryDatabase& db, qint64 gameId) {
    const std::optional<QList<GameSummary>> summaries = ReadSummaries(db, OneGame(gameId));
    if (!summaries)
        return std::nullopt;
    GameDetail game;
    // A missing game is an answer and not a failure, so the caller gets an empty detail here, and
    // none is kept for failed statements.
    if (summaries->isEmpty())
        return game;
    game.summary = summaries->first();
    // The questions come back as a list of their own, while the final table is written straight
    // into game. If either fails, the summary already read is given up too.
    std::optional<QList<QuestionRecord>> questions = ReadQuestions(db, gameId);
    if (!questions || !ReadFinalTable(db, gameId, game))
        return std::nullopt;
    game.questions = std::move(*questions);
    return game;
}

} // namespace quorvel
