#include "SeasonLines.h"

#include "files/TextRules.h"
#include "game/rules/ScoreText.h"
#include "history/Places.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

QString StandingText(int place, const PlayerStanding& player) {
    const float points = float(player.points);
    return OrdinalText(place) + u' ' + player.name + u' ' +
           CountedText(ScoreText(points), points == 1.0f, u"point"_s, u"points"_s) + u", "_s +
           CountedText(player.wins, u"win"_s, u"wins"_s);
}

} // namespace

QStringList SeasonLines(const QList<PlayerStanding>& standings, int top) {
    QList<double> points;
    for (const PlayerStanding& player : standings)
        points << double(float(player.points));
    const QList<int> places = PlacesByTotal(points);
    QStringList lines;
    for (qsizetype at = 0; at < standings.size() && places[at] <= top; ++at)
        lines << StandingText(places[at], standings[at]);
    if (lines.isEmpty())
        return {};
    lines.first().prepend(u"Season standings: "_s);
    return lines << u"=o=o=o=o="_s;
}

} // namespace quorvel
