/*
 * Turns one shared game into rows and writes them to the league in place of the earlier ones. The
 * rows are first gathered in memory, from the final table, the questions, the places and the
 * raffles, along with the short texts for the game's own row. Then one transaction upserts that
 * row, deletes its child rows and inserts the new ones. The gathering order matters, because the
 * announced places replace the winners taken from the final table, and the game's row needs the
 * finished counts and texts.
 */
#include "LeagueWrites.h"

#include "PgConnection.h"
#include "SummaryText.h"

#include "history/HistoryWrites.h"
#include "history/Places.h"
#include "history/StandingsRange.h"

#include <QMap>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// Rows for one INSERT ... SELECT FROM unnest(...): each column goes as one
// array, so a game of any size takes one statement per table.
class ArrayRows {
public:
    // Starts with one empty list per column; the count must match both the rows added and the
    // arrays its INSERT unnests.
    explicit ArrayRows(int columnCount) : columns(columnCount) {}
    // The row needs a text for each column. All columns grow together, which is why IsEmpty can
    // look at the first alone.
    void Add(const QStringList& row) {
        for (qsizetype c = 0; c < columns.size(); ++c)
            columns[c] << row[c];
    }
    bool IsEmpty() const { return columns.first().isEmpty(); }
    // The game's id is $1 and the columns follow from $2, so five columns fill $2 to $6.
    PgValues Values(const QString& gameId) const {
        PgValues values{gameId};
        for (const QStringList& column : columns)
            values << TextArray(column);
        return values;
    }

private:
    QList<QStringList> columns;
};

QString Int(qint64 value) {
    return QString::number(value);
}

// Two entries of one name in lower case: the first stands, as in the history.
template <typename Line> QList<qsizetype> FirstOfEachName(const QList<Line>& lines) {
    // Gives positions rather than lines, so that callers can still look up the seat and place of
    // the full list. Names Ann, Bob, ann give 0 and 1.
    QList<qsizetype> kept;
    QSet<QString> seen;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QString key = NameKey(lines[at].name);
        if (!seen.contains(key))
            kept << at;
        seen.insert(key);
    }
    return kept;
}

// The last question of each number stands, as the history keeps it.
QList<QuestionRecord> QuestionsByNumber(const QList<QuestionRecord>& questions) {
    // The map replaces an earlier entry of the same number and gives its values sorted by number:
    // questions 3, 1, 3 come out as 1 and the second 3.
    QMap<int, QuestionRecord> byNumber;
    for (const QuestionRecord& question : questions)
        byNumber.insert(question.number, question);
    return byNumber.values();
}

// Everything gathered for one game. Each column count here must agree with the Add calls and with
// the statement in InsertsOf.
struct GameRows {
    ArrayRows players{5}; // seat, name, name_key, total, place
    // number, question_index, text, then arrays: the tally's answers and
    // counts, the players' names, answers, points and totals
    ArrayRows questions{9};
    ArrayRows places{5};  // number, place, name, score, prize
    ArrayRows raffles{3}; // number, winner, prize
    // Place, name, score and prize of each winner, for the summary text in the game's row; no
    // child table takes them.
    QList<QStringList> winners;
    int playerCount = 0;
};

// Places are worked out over the full table before repeated names are dropped, so they share its
// positions. Seats keep those positions too: Ann, ann, Bob are stored with seats 1 and 3, and
// playerCount is 2.
void AddFinalTable(const QList<PlayerLine>& table, GameRows& rows) {
    const QList<double> totals = [&] {
        QList<double> all;
        for (const PlayerLine& player : table)
            all << player.total;
        return all;
    }();
    const QList<int> places = PlacesByTotal(totals);
    for (const qsizetype at : FirstOfEachName(table)) {
        const PlayerLine& player = table[at];
        rows.players.Add({Int(at + 1), player.name, NameKey(player.name), ExactNumber(player.total),
                          Int(places[at])});
        // Chosen by place and not by number of rows, so shared places can give more than three
        // winners. A final table has no prizes, hence the empty last text.
        if (places[at] <= 3)
            rows.winners << QStringList{Int(places[at]), player.name, ExactNumber(player.total),
                                        QString()};
        ++rows.playerCount;
    }
    // The table need not be sorted by place. The stable sort keeps the table's order among equal
    // places.
    std::stable_sort(
        rows.winners.begin(), rows.winners.end(),
        [](const QStringList& a, const QStringList& b) { return a[0].toInt() < b[0].toInt(); });
}

// A question's lists differ in length from one question to the next, and unnest flattens nested
// arrays. Each list therefore travels as the text of an array in a single cell, and the INSERT
// casts it back to an array.
void AddQuestions(const QList<QuestionRecord>& questions, GameRows& rows) {
    for (const QuestionRecord& question : questions) {
        QStringList answers, counts, names, given, points, totals;
        for (const TallyLine& line : question.tally) {
            answers << line.answer;
            counts << Int(line.count);
        }
        for (const qsizetype at : FirstOfEachName(question.players)) {
            const PlayerLine& player = question.players[at];
            names << player.name;
            given << player.answer;
            points << Int(player.points);
            totals << ExactNumber(player.total);
        }
        rows.questions.Add({Int(question.number), Int(question.index), question.text,
                            TextArray(answers), TextArray(counts), TextArray(names),
                            TextArray(given), TextArray(points), TextArray(totals)});
    }
}

// Finish's places stand for the winners where there are any.
void AddEnd(const SharedGame& game, GameRows& rows) {
    // This relies on AddFinalTable having run before; in the other order the table's winners would
    // be added after the announced ones.
    if (!game.places.isEmpty())
        rows.winners.clear();
    // The number is the position in the list and stays distinct where two entries share a place.
    for (qsizetype at = 0; at < game.places.size(); ++at) {
        const PlaceRecord& place = game.places[at];
        rows.places.Add(
            {Int(at + 1), Int(place.place), place.name, ExactNumber(place.score), place.prize});
        rows.winners << QStringList{Int(place.place), place.name, ExactNumber(place.score),
                                    place.prize};
    }
}

// Fills the rows of the raffles table and returns the same winners and prizes as one text for the
// game's row.
QString RaffleRows(const QList<RaffleRecord>& raffles, GameRows& rows) {
    QList<QStringList> summary;
    for (qsizetype at = 0; at < raffles.size(); ++at) {
        rows.raffles.Add({Int(at + 1), raffles[at].winner, raffles[at].prize});
        summary << QStringList{raffles[at].winner, raffles[at].prize};
    }
    return JoinedRows(summary);
}

// The login is part of the conflict key but not among the values, so the table itself has to
// supply it. DO UPDATE makes RETURNING give the id for a new and for an existing game alike; DO
// NOTHING would give no row for the latter.
const QString kUpsertGame =
    u"INSERT INTO league.games (start_line, question_file, host, started_at, finished,"
    u" players, questions, winners, raffles) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9)"
    u" ON CONFLICT (login, start_line, question_file, host) DO UPDATE SET"
    u" started_at = excluded.started_at, finished = excluded.finished,"
    u" players = excluded.players, questions = excluded.questions,"
    u" winners = excluded.winners, raffles = excluded.raffles RETURNING id"_s;

const QStringList kChildTables{u"questions"_s, u"game_players"_s, u"places"_s, u"raffles"_s};

// The pointer leads into the caller's GameRows, which must outlive the list of inserts.
struct Insert {
    QString sql;
    const ArrayRows* rows;
};

// The order of the unnested arrays is that of the columns in GameRows, and each cast must fit the
// texts stored there.
QList<Insert> InsertsOf(const GameRows& rows) {
    return {
        {u"INSERT INTO league.game_players (game_id, seat, name, name_key, total, place)"
         u" SELECT $1, * FROM unnest($2::int[], $3::text[], $4::text[], $5::float8[], $6::int[])"_s,
         &rows.players},
        {u"INSERT INTO league.questions (game_id, number, question_index, text,"
         u" tally_answers, tally_counts, player_names, player_answers, player_points,"
         u" player_totals) SELECT $1, n, i, t, ta::text[], tc::int[], pn::text[], pa::text[],"
         u" pp::int[], pt::float8[] FROM unnest($2::int[], $3::int[], $4::text[], $5::text[],"
         u" $6::text[], $7::text[], $8::text[], $9::text[], $10::text[])"
         u" AS q (n, i, t, ta, tc, pn, pa, pp, pt)"_s,
         &rows.questions},
        {u"INSERT INTO league.places (game_id, number, place, name, score, prize)"
         u" SELECT $1, * FROM unnest($2::int[], $3::int[], $4::text[], $5::float8[], $6::text[])"_s,
         &rows.places},
        {u"INSERT INTO league.raffles (game_id, number, winner, prize)"
         u" SELECT $1, * FROM unnest($2::int[], $3::text[], $4::text[])"_s,
         &rows.raffles},
    };
}

// The game's row, upserted, locks it: a second send of the same game waits
// here until the first commits, then replaces its rows in turn.
QString ReplaceGame(PgConnection& db, const PgValues& summary, const GameRows& rows) {
    // This has to come first: it takes the row lock and gives the id that the statements below
    // use.
    const PgRows upserted = db.Run(kUpsertGame, summary);
    if (!upserted)
        return upserted.failure;
    const QString id = upserted.Text(0, 0);
    // Old child rows go even where the new game has none of that kind, so a resend without raffles
    // leaves no raffles behind.
    for (const QString& table : kChildTables) {
        if (const PgRows removed =
                db.Run(u"DELETE FROM league.%1 WHERE game_id = $1"_s.arg(table), {id});
            !removed)
            return removed.failure;
    }
    for (const Insert& insert : InsertsOf(rows)) {
        // Nothing to insert, as in a game without raffles, so the statement is saved.
        if (insert.rows->IsEmpty())
            continue;
        if (const PgRows added = db.Run(insert.sql, insert.rows->Values(id)); !added)
            return added.failure;
    }
    return {};
}

} // namespace

// All rows are built before the transaction starts, so a repeated try sends the same values
// without gathering them again.
QString PutLeagueGame(PgConnection& db, const SharedGame& game) {
    GameRows rows;
    const QList<QuestionRecord> questions = QuestionsByNumber(game.record.questions);
    AddFinalTable(game.finalTable, rows);
    AddQuestions(questions, rows);
    AddEnd(game, rows);
    const QString raffles = RaffleRows(game.record.raffles, rows);
    const GameKey& key = game.record.header.key;
    // The order is that of $1 to $9 in kUpsertGame. Both counts are taken after repeated names and
    // repeated question numbers were dropped, so they match the stored rows.
    const PgValues summary{key.startLine,
                           key.questionFile,
                           key.host,
                           StoredTime(game.record.header.startedAt),
                           game.finished ? u"true"_s : u"false"_s,
                           Int(rows.playerCount),
                           Int(questions.size()),
                           JoinedRows(rows.winners),
                           raffles};
    return db.Transaction([&] { return ReplaceGame(db, summary, rows); });
}

} // namespace quorvel
