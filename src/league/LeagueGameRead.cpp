/*
 * Reads games back from the league's PostgreSQL database into the same types that the local
 * history uses. ReadLeagueGame runs its statements in one transaction on one snapshot: first the
 * summary, then, if the game exists, its questions, tallies, scores and final table through
 * ReadCourse. ReadLeaguePlayerGames needs a single statement and opens no transaction. ForEach
 * carries rows to the code that stores them and carries the server's words back on failure.
 */
#include "LeagueGameRead.h"

#include "LeagueReads.h"
#include "PgConnection.h"
#include "SummaryReader.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// The range's games of one player; binds from, before, limit (NULL: all)
// and the player's id among the league's totals.
const QString kPlayerGamesWhere =
    u" WHERE id IN (SELECT id FROM league.games WHERE started_at >= $1 AND started_at < $2"
    u" ORDER BY started_at DESC, id DESC LIMIT $3)"
    u" AND id IN (SELECT gp.game_id FROM league.game_players gp"
    u" JOIN league.player_totals t ON t.name_key = gp.name_key WHERE t.id = $4)"
    u" ORDER BY started_at DESC, id DESC"_s;

const QString kQuestions = u"SELECT number, question_index, text FROM league.questions"
                           u" WHERE game_id = $1 ORDER BY number"_s;

// The arrays on a question's row, opened out in their order.
const QString kTallies =
    u"SELECT q.number, t.answer, t.count FROM league.questions q,"
    u" unnest(q.tally_answers, q.tally_counts) WITH ORDINALITY AS t (answer, count, rank)"
    u" WHERE q.game_id = $1 ORDER BY q.number, t.rank"_s;

// The arrays are opened side by side: the first item of each makes one row with seat 1, the second
// items make seat 2. A question with empty arrays yields no row here, so its list of players stays
// empty.
const QString kScores =
    u"SELECT q.number, s.name, s.answer, s.points, s.total FROM league.questions q,"
    u" unnest(q.player_names, q.player_answers, q.player_points, q.player_totals)"
    u" WITH ORDINALITY AS s (name, answer, points, total, seat)"
    u" WHERE q.game_id = $1 ORDER BY q.number, s.seat"_s;

const QString kFinalTable = u"SELECT name, total, place FROM league.game_players"
                            u" WHERE game_id = $1 ORDER BY place, seat"_s;

// Runs one statement and hands each of its rows on; false, with the
// server's words in why, when it failed.
template <typename Each>
bool ForEach(PgConnection& db, const QString& sql, const PgValues& values, QString& why,
             Each each) {
    // A failure is reported before any row is handed on, and why is left as it was on success.
    const PgRows rows = db.Run(sql, values);
    if (!rows) {
        why = rows.failure;
        return false;
    }
    for (int row = 0; row < rows.Count(); ++row)
        each(rows, row);
    return true;
}

// Appends to the lists in game, so they have to come in empty. The questions are read first
// because the tallies and scores are attached to them.
bool ReadCourse(PgConnection& db, const QString& id, GameDetail& game, QString& why) {
    QHash<int, qsizetype> at;
    // The question's number is column 0 in the tally rows and the score rows alike, so one lookup
    // serves both. The number must be in the hash, as a missing one would give position 0.
    const auto question = [&](const PgRows& rows, int row) -> QuestionRecord& {
        return game.questions[at.value(int(rows.Number(row, 0)))];
    };
    return ForEach(db, kQuestions, {id}, why,
                   [&](const PgRows& rows, int row) {
                       at.insert(int(rows.Number(row, 0)), game.questions.size());
                       game.questions << QuestionRecord{int(rows.Number(row, 0)),
                                                        int(rows.Number(row, 1)),
                                                        rows.Text(row, 2),
                                                        {},
                                                        {}};
                   }) &&
           ForEach(db, kTallies, {id}, why,
                   [&](const PgRows& rows, int row) {
                       question(rows, row).tally
                           << TallyLine{rows.Text(row, 1), int(rows.Number(row, 2))};
                   }) &&
           ForEach(db, kScores, {id}, why,
                   [&](const PgRows& rows, int row) {
                       question(rows, row).players
                           << PlayerLine{rows.Text(row, 1), rows.Text(row, 2),
                                         int(rows.Number(row, 3)), rows.Real(row, 4)};
                   }) &&
           ForEach(db, kFinalTable, {id}, why, [&](const PgRows& rows, int row) {
               game.players << FinalStanding{rows.Text(row, 0), rows.Real(row, 1),
                                             int(rows.Number(row, 2))};
           });
}

} // namespace

std::optional<GameDetail> ReadLeagueGame(PgConnection& db, qint64 gameId, QString& why) {
    GameDetail game;
    const QString id = QString::number(gameId);
    // One snapshot: a send of the same game meanwhile replaces its rows whole.
    why = db.Transaction([&] {
        // Clears whatever an earlier run of this body may have put there, since ReadCourse
        // appends.
        game = GameDetail();
        // PostgreSQL accepts a new isolation level only before the transaction's first query, so
        // this statement leads. At the usual READ COMMITTED level each statement has its own
        // snapshot, and a tally could then belong to a question that the earlier read had not
        // seen.
        QString failure;
        if (const PgRows snapshot =
                db.Run(u"SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY"_s);
            !snapshot)
            return snapshot.failure;
        SummaryReader reader;
        if (!ForEach(db, SummariesWhere(u" WHERE id = $1"_s), {id}, failure,
                     [&](const PgRows& rows, int row) { game.summary = reader.Of(rows, row); }))
            return failure;
        // An id still 0 means that no row matched. The course is skipped, and the body ends as a
        // success with an empty detail.
        if (game.summary.id != 0 && !ReadCourse(db, id, game, failure))
            return failure;
        return QString();
    });
    if (!why.isEmpty())
        return std::nullopt;
    return game;
}

// The limit counts the range's games before the player's are picked: if 3 of the latest 10 are
// his, a limit of 10 gives 3.
std::optional<QList<GameSummary>> ReadLeaguePlayerGames(PgConnection& db, const GameFilter& filter,
                                                        qint64 playerId, QString& why) {
    QList<GameSummary> games;
    SummaryReader reader;
    // The player's id goes last to become $4, after the three values of the range.
    const PgValues values = RangeValues(filter) << QString::number(playerId);
    if (!ForEach(db, SummariesWhere(kPlayerGamesWhere), values, why,
                 [&](const PgRows& rows, int row) { games << reader.Of(rows, row); }))
        return std::nullopt;
    return games;
}

} // namespace quorvel
