/*
 * Reads the players' standings from the history and turns the leading ones into rows for the
 * players' page.
 */
#include "PageSeason.h"

#include "history/History.h"
#include "recorder/SeasonLines.h"

namespace quorvel {
namespace {

constexpr int kSeasonTop = 10;

} // namespace

QList<SeasonRow> PageSeason(History& history, QDate today) {
    const HistoryRead<QList<PlayerStanding>> read =
        history.Players(FilterFor(StandingsRange(), today));
    if (!read)
        return {};
    const QList<PlayerStanding>& standings = *read.value;
    const QList<int> places = SeasonPlaces(standings, kSeasonTop);
    QList<SeasonRow> rows;
    // places and standings run side by side: the place at an index belongs to the standing at the
    // same index, and places sets how many rows come out.
    for (qsizetype at = 0; at < places.size(); ++at)
        rows << SeasonRow{places[at], standings[at].name, SeasonPointsText(standings[at]),
                          standings[at].wins};
    return rows;
}

} // namespace quorvel
