/*
 * Turns game records into rows, and merges a game read from a log into what is already kept. A
 * game is first looked up by its key or added; its questions, tables and raffles then go in under
 * its id, with player names resolved to ids on the way. Most writers delete the old rows before
 * inserting, so writing the same thing twice replaces it. No method here opens a transaction: an
 * empty or false result means a statement failed, and the caller has to roll back what was written
 * before it.
 */
#include "HistoryWrites.h"

#include "HistoryDatabase.h"
#include "Places.h"
#include "StandingsRange.h"

#include <QSqlQuery>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// "(VALUES (?, ?), (?, ?))" for rows of `columns` values: a question's rows go
// in as one statement, the values that all of them share bound once ahead
// of it, since Qt binds each value at a cost of its own.
QString ValuesOf(int columns, qsizetype rows) {
    const QString row = u'(' + QStringList(columns, u"?"_s).join(u", "_s) + u')';
    return u"(VALUES "_s + QStringList(rows, row).join(u", "_s) + u')';
}

QList<double> TotalsOf(const QList<PlayerLine>& players) {
    QList<double> totals;
    for (const PlayerLine& player : players)
        totals << player.total;
    return totals;
}

} // namespace

// The one form in which names are compared, both in the players table and in the ids remembered
// here; "Ann" and "ANN" share the key "ann".
QString NameKey(const QString& name) {
    return name.toLower();
}

// Empty means the query failed, 0 that no such game is kept. The two cannot be confused with a
// game, as SQLite numbers these rows from 1.
std::optional<qint64> HistoryWrites::FindGame(const GameKey& key) {
    QSqlQuery* query =
        db.Run(u"SELECT id FROM games WHERE start_line = ? AND question_file = ? AND host = ?"_s,
               {key.startLine, key.questionFile, key.host});
    if (!query)
        return std::nullopt;
    const qint64 id = query->next() ? query->value(0).toLongLong() : 0;
    query->finish();
    return id;
}

// The finished column is left to its default of 0; only PutPlaces sets it.
std::optional<qint64> HistoryWrites::AddGame(const GameHeader& header) {
    QSqlQuery* query = db.Run(u"INSERT INTO games (start_line, question_file, host, started_at)"
                              u" VALUES (?, ?, ?, ?)"_s,
                              {header.key.startLine, header.key.questionFile, header.key.host,
                               StoredTime(header.startedAt)});
    if (!query)
        return std::nullopt;
    return query->lastInsertId().toLongLong();
}

// Gives the id of the game, 0 when it is not kept and may not enter, or nothing after a failure.
// The backfill runs inside the caller's transaction, and only when the lookup found no game.
std::optional<qint64> HistoryWrites::GameFor(const GameHeader& header, const GameBackfill& backfill,
                                             bool enter) {
    const std::optional<qint64> found = FindGame(header.key);
    if (!found || *found != 0)
        return found;
    // A log without questions counts as none, since PutRecord takes the final table from the last
    // question.
    if (const std::optional<GameRecord> logged = backfill ? backfill() : std::nullopt;
        logged && !logged->questions.isEmpty()) {
        const std::optional<qint64> game = AddGame(header);
        return game && PutRecord(*game, *logged) ? game : std::nullopt;
    }
    return enter ? AddGame(header) : std::optional<qint64>(0);
}

std::optional<qint64> HistoryWrites::PlayerId(const QString& name) {
    const QString key = NameKey(name);
    // A player recurs in each question and table, so the id is looked up once per name and then
    // remembered by this object.
    if (const auto known = playerIds.constFind(key); known != playerIds.cend())
        return *known;
    const std::optional<qint64> id = FindOrAddPlayer(key, name);
    if (id)
        playerIds.insert(key, *id);
    return id;
}

std::optional<qint64> HistoryWrites::FindOrAddPlayer(const QString& key, const QString& name) {
    QSqlQuery* found = db.Run(u"SELECT id FROM players WHERE name_key = ?"_s, {key});
    if (!found)
        return std::nullopt;
    if (found->next()) {
        const qint64 id = found->value(0).toLongLong();
        found->finish();
        return id;
    }
    QSqlQuery* added = db.Run(u"INSERT INTO players (name_key, name) VALUES (?, ?)"_s, {key, name});
    if (!added)
        return std::nullopt;
    return added->lastInsertId().toLongLong();
}

// Deleting the question also removes its tallies and scores through their cascading foreign keys,
// so a question written again leaves no old rows behind.
bool HistoryWrites::PutQuestion(qint64 game, const QuestionRecord& question) {
    if (!db.Run(u"DELETE FROM questions WHERE game_id = ? AND number = ?"_s,
                {game, question.number}) ||
        !db.Run(u"INSERT INTO questions (game_id, number, question_index, text)"
                u" VALUES (?, ?, ?, ?)"_s,
                {game, question.number, question.index, question.text}))
        return false;
    // The shared values come first, matching the two leading marks in the SELECT; then three per
    // row. Two answers for question 4 of game 7 bind 7, 4, 1, answer, count, 2, answer, count.
    QVariantList tally{game, question.number};
    for (qsizetype rank = 0; rank < question.tally.size(); ++rank)
        tally << rank + 1 << question.tally[rank].answer << question.tally[rank].count;
    if (!question.tally.isEmpty() &&
        !db.Run(u"INSERT INTO tallies (game_id, number, rank, answer, count)"
                u" SELECT ?, ?, column1, column2, column3 FROM "_s +
                    ValuesOf(3, question.tally.size()),
                tally))
        return false;
    const std::optional<QList<Seat>> seats = Seats(question.players);
    if (!seats)
        return false;
    QVariantList scores{game, question.number};
    for (const Seat& seat : *seats) {
        const PlayerLine& player = question.players[seat.at];
        // The seat is the position in the full list, so a skipped double leaves a gap: Ann, Bob,
        // ann, Cy are stored with seats 1, 2 and 4.
        scores << seat.player << seat.at + 1 << player.answer << player.points << player.total;
    }
    // With no players the statement is left out, as an empty VALUES list is not valid SQL.
    return seats->isEmpty() ||
           db.Run(u"INSERT INTO scores (game_id, number, player_id, seat, answer, points, total)"
                  u" SELECT ?, ?, column1, column2, column3, column4, column5 FROM "_s +
                      ValuesOf(5, seats->size()),
                  scores);
}

// Two entries of one name in lower case: the first one stands, as the game
// finds the first.
std::optional<QList<HistoryWrites::Seat>> HistoryWrites::Seats(const QList<PlayerLine>& players) {
    QList<Seat> seats;
    QSet<qint64> seen;
    for (qsizetype at = 0; at < players.size(); ++at) {
        const std::optional<qint64> id = PlayerId(players[at].name);
        if (!id)
            return std::nullopt;
        // Scores and final table hold a player once per question or game; a second row would break
        // the primary key and fail the update.
        if (!seen.contains(*id))
            seats << Seat{*id, at};
        seen.insert(*id);
    }
    return seats;
}

bool HistoryWrites::PutFinalTable(qint64 game, const QList<PlayerLine>& players) {
    if (!db.Run(u"DELETE FROM game_players WHERE game_id = ?"_s, {game}))
        return false;
    // Ranked over the full list, doubles included, so that places lines up with players under the
    // same index seat.at.
    const QList<int> places = PlacesByTotal(TotalsOf(players));
    const std::optional<QList<Seat>> seats = Seats(players);
    if (!seats)
        return false;
    QVariantList rows{game};
    for (const Seat& seat : *seats)
        rows << seat.player << seat.at + 1 << players[seat.at].total << places[seat.at];
    return seats->isEmpty() ||
           db.Run(u"INSERT INTO game_players (game_id, player_id, seat, total, place)"
                  u" SELECT ?, column1, column2, column3, column4 FROM "_s +
                      ValuesOf(4, seats->size()),
                  rows);
}

// Replaces the awarded places and marks the game finished, even when the list is empty. From then
// on Import leaves its final table alone. Two entries with the same place number break the primary
// key and fail the whole update.
bool HistoryWrites::PutPlaces(qint64 game, const QList<PlaceRecord>& places) {
    if (!db.Run(u"DELETE FROM places WHERE game_id = ?"_s, {game}))
        return false;
    for (const PlaceRecord& place : places) {
        const std::optional<qint64> id = PlayerId(place.name);
        if (!id || !db.Run(u"INSERT INTO places (game_id, place, player_id, score, prize)"
                           u" VALUES (?, ?, ?, ?, ?)"_s,
                           {game, place.place, *id, place.score, place.prize}))
            return false;
    }
    return db.Run(u"UPDATE games SET finished = 1 WHERE id = ?"_s, {game}) != nullptr;
}

// Takes the complete list, not just the latest raffle: earlier rows go first, and each raffle is
// numbered from 1 by its position.
bool HistoryWrites::PutRaffles(qint64 game, const QList<RaffleRecord>& raffles) {
    if (!db.Run(u"DELETE FROM raffles WHERE game_id = ?"_s, {game}))
        return false;
    for (qsizetype number = 0; number < raffles.size(); ++number) {
        const RaffleRecord& raffle = raffles[number];
        if (!db.Run(u"INSERT INTO raffles (game_id, number, winner, prize) VALUES (?, ?, ?, ?)"_s,
                    {game, int(number) + 1, raffle.winner, raffle.prize}))
            return false;
    }
    return true;
}

// The record must have at least one question, because last() has no answer for an empty list; both
// GameFor and Import check this beforehand.
bool HistoryWrites::PutRecord(qint64 game, const GameRecord& record) {
    for (const QuestionRecord& question : record.questions) {
        if (!PutQuestion(game, question))
            return false;
    }
    return PutFinalTable(game, record.questions.last().players) && PutRaffles(game, record.raffles);
}

// An empty set is a kept game without questions; no set at all means the query failed.
std::optional<QSet<int>> HistoryWrites::QuestionNumbers(qint64 game) {
    QSqlQuery* query = db.Run(u"SELECT number FROM questions WHERE game_id = ?"_s, {game});
    if (!query)
        return std::nullopt;
    QSet<int> numbers;
    while (query->next())
        numbers.insert(query->value(0).toInt());
    return numbers;
}

// A game already kept gains only what it lacks: the questions of numbers it
// does not have, its final table when they come after its last one and it
// was not finished, and the raffles when it has none.
std::optional<ImportOutcome> HistoryWrites::Import(const GameRecord& record) {
    // Answered before any statement runs, so such a log never enters a game.
    if (record.questions.isEmpty())
        return ImportOutcome::Empty;
    const std::optional<qint64> found = FindGame(record.header.key);
    if (!found)
        return std::nullopt;
    if (*found == 0) {
        const std::optional<qint64> game = AddGame(record.header);
        if (!game || !PutRecord(*game, record))
            return std::nullopt;
        return ImportOutcome::Added;
    }
    const qint64 game = *found;
    const std::optional<QSet<int>> kept = QuestionNumbers(game);
    if (!kept)
        return std::nullopt;
    // Taken before the loop adds anything. 0 lies below every question number, as the schema
    // demands at least 1.
    const int lastKept = kept->isEmpty() ? 0 : *std::max_element(kept->begin(), kept->end());
    bool added = false;
    for (const QuestionRecord& question : record.questions) {
        if (kept->contains(question.number))
            continue;
        if (!PutQuestion(game, question))
            return std::nullopt;
        added = true;
    }
    const QuestionRecord& last = record.questions.last();
    const QVariant finished = db.Value(u"SELECT finished FROM games WHERE id = ?"_s, {game});
    if (!finished.isValid())
        return std::nullopt;
    // With questions 1 to 5 kept and a log of 1 to 8, the table after question 8 replaces the old
    // one. With 1, 2 and 5 kept and a log of 1 to 4, questions 3 and 4 are added but the table
    // after 5 stays.
    if (last.number > lastKept && finished.toInt() == 0 && !PutFinalTable(game, last.players))
        return std::nullopt;
    const QVariant raffles = db.Value(u"SELECT COUNT(*) FROM raffles WHERE game_id = ?"_s, {game});
    if (!raffles.isValid())
        return std::nullopt;
    if (raffles.toInt() == 0 && !record.raffles.isEmpty()) {
        if (!PutRaffles(game, record.raffles))
            return std::nullopt;
        added = true;
    }
    // A new final table needs no mark of its own: a last question beyond lastKept was not kept
    // before, so the loop has already set added.
    return added ? ImportOutcome::Extended : ImportOutcome::Present;
}

} // namespace quorvel
