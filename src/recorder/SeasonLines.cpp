/*
 * Turns the season's standings into the lines posted to the room. SeasonPlaces decides how many
 * players are shown, and SeasonLines pairs each place with the standing at the same index, so both
 * lists must keep one order.
 */
#include "SeasonLines.h"

#include "files/TextRules.h"
#include "game/rules/ScoreText.h"
#include "history/Places.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

QString StandingText(int place, const PlayerStanding& player) {
    return OrdinalText(place) + u' ' + player.name + u' ' +
           CountedText(SeasonPointsText(player), float(player.points) == 1.0f, u"point"_s,
                       u"points"_s) +
           u", "_s + CountedText(player.wins, u"win"_s, u"wins"_s);
}

} // namespace

QList<int> SeasonPlaces(const QList<PlayerStanding>& standings, int top) {
    QList<double> points;
    // Ranked at the float precision that is also printed: sums such as 0.1 + 0.2 and 0.3 differ as
    // doubles but tie here.
    for (const PlayerStanding& player : standings)
        points << double(float(player.points));
    QList<int> places = PlacesByTotal(points);
    qsizetype shown = 0;
    // With top 3, places 1, 2, 3, 3, 5 give four players.
    while (shown < places.size() && places[shown] <= top)
        ++shown;
    return places.first(shown);
}

QString SeasonPointsText(const PlayerStanding& player) {
    return ScoreText(float(player.points));
}

QStringList SeasonLines(const QList<PlayerStanding>& standings, int top) {
    const QList<int> places = SeasonPlaces(standings, top);
    QStringList lines;
    for (qsizetype at = 0; at < places.size(); ++at)
        lines << StandingText(places[at], standings[at]);
    if (lines.isEmpty())
        return {};
    lines.first().prepend(u"Season standings: "_s);
    return lines << u"=o=o=o=o="_s;
}

} // namespace quorvel
