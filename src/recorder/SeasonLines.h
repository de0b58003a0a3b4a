#pragma once

#include "history/StandingsRows.h"

#include <QStringList>

namespace quorvel {

// The standings for the room: "Season standings: 1st Ann 42 points, 3 wins",
// then "2nd Bob 40 points, 1 win" and so on for the places 1 to top (equal
// points share a place, so a tie at the last place brings all of its
// players), then "=o=o=o=o=". Nothing when nobody played.
QStringList SeasonLines(const QList<PlayerStanding>& standings, int top);

} // namespace quorvel
