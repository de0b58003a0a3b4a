/*
 * Reads the league's standings and its games for one filter over a connection the caller lends.
 * Both reads choose between two statements: a filter for all time runs one without parameters,
 * while any narrower one binds its bounds and limit and picks the games with the same inner query.
 * A failed statement gives no value and leaves the server's words in the caller's string.
 */
#include "LeagueReads.h"

#include "PgConnection.h"
#include "SummaryReader.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// A limit of 0 or more counts as a range even when the dates cover everything, because the kept
// totals cannot tell which games were the latest.
bool IsAllTime(const GameFilter& filter) {
    const GameFilter all = FilterFor({}, {});
    return filter.limit < 0 && filter.from <= all.from && filter.before >= all.before;
}

// The range's games; binds from, before and limit (NULL: all).
const QString kRangeGames =
    u"SELECT id FROM league.games WHERE started_at >= $1 AND started_at < $2"
    u" ORDER BY started_at DESC, id DESC LIMIT $3"_s;

// All time reads the totals the server keeps; any other range adds the
// rows of its games up the same way.
const QString kAllTimePlayers = u"SELECT id, name, games, wins, top_three, points::float8, best"
                                u" FROM league.player_totals WHERE games > 0"
                                u" ORDER BY points DESC, wins DESC, name_key"_s;

// ORDER BY's 4 is the fourth selected column, the wins, so moving the columns changes the sort.
const QString kRangePlayers =
    u"SELECT t.id, t.name, count(*), count(*) FILTER (WHERE gp.place = 1),"
    u" count(*) FILTER (WHERE gp.place <= 3), sum(gp.total::numeric)::float8, max(gp.total)"
    u" FROM league.game_players gp JOIN league.player_totals t ON t.name_key = gp.name_key"
    u" WHERE gp.game_id IN ("_s +
    kRangeGames + u") GROUP BY t.id ORDER BY sum(gp.total::numeric) DESC, 4 DESC, t.name_key"_s;

// The inner order only decides which games LIMIT keeps; IN passes no order on, so the outer query
// sorts again.
const QString kGamesWhere =
    u" WHERE id IN ("_s + kRangeGames + u") ORDER BY started_at DESC, id DESC"_s;

const QString kAllGamesWhere = u" ORDER BY started_at DESC, id DESC"_s;

} // namespace

// The list's order is that of $1, $2 and $3. A limit of 20 is bound as "20", one of -1 as NULL,
// which PostgreSQL's LIMIT takes as no limit.
PgValues RangeValues(const GameFilter& filter) {
    return {filter.from, filter.before,
            filter.limit < 0 ? std::nullopt : std::optional(QString::number(filter.limit))};
}

std::optional<QList<PlayerStanding>> ReadLeaguePlayers(PgConnection& db, const GameFilter& filter,
                                                       QString& why) {
    const PgRows rows =
        IsAllTime(filter) ? db.Run(kAllTimePlayers) : db.Run(kRangePlayers, RangeValues(filter));
    if (!rows) {
        why = rows.failure;
        return std::nullopt;
    }
    QList<PlayerStanding> standings;
    standings.reserve(rows.Count());
    // Columns are read by position, so both player statements must select the same seven in the
    // same order.
    for (int row = 0; row < rows.Count(); ++row)
        standings << PlayerStanding{rows.Number(row, 0),      rows.Text(row, 1),
                                    int(rows.Number(row, 2)), int(rows.Number(row, 3)),
                                    int(rows.Number(row, 4)), rows.Real(row, 5),
                                    rows.Real(row, 6)};
    return standings;
}

std::optional<QList<GameSummary>> ReadLeagueGames(PgConnection& db, const GameFilter& filter,
                                                  QString& why) {
    QList<GameSummary> games;
    SummaryReader reader;
    // The summaries are made while the later rows still arrive.
    const auto each = [&](const PgRows& rows, int row) { games << reader.Of(rows, row); };
    const PgRows outcome =
        IsAllTime(filter) ? db.RunEachRow(SummariesWhere(kAllGamesWhere), {}, each)
                          : db.RunEachRow(SummariesWhere(kGamesWhere), RangeValues(filter), each);
    // Games gathered before the failure are dropped: a partial list would look like a complete
    // one.
    if (!outcome) {
        why = outcome.failure;
        return std::nullopt;
    }
    return games;
}

} // namespace quorvel
