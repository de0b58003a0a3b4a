#pragma once

#include "history/StandingsRows.h"

#include <QStringList>

namespace quorvel {

// The places of the leading standings, in their order, for the places 1 to
// top: equal points share a place, so a tie at the last place brings all of
// its players.
QList<int> SeasonPlaces(const QList<PlayerStanding>& standings, int top);

// A player's points as the room is told them: "42", "7.1".
QString SeasonPointsText(const PlayerStanding& player);

// The standings for the room: "Season standings: 1st Ann 42 points, 3 wins",
// then "2nd Bob 40 points, 1 win" and so on for the season's places, then
// "=o=o=o=o=". Nothing when nobody played.
QStringList SeasonLines(const QList<PlayerStanding>& standings, int top);

} // namespace quorvel
