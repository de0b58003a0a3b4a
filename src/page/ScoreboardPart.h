#pragma once

#include <QJsonArray>

namespace quorvel {

struct GameState;

// Every player by total, in the order of the game's sorted table, each
// score as the room is told it. Equal totals share a place and the next
// place is left out (9, 7, 7, 4 take places 1, 2, 2, 4).
// [{"place":1,"name":"Ann","score":"12.1"}, ...]
QJsonArray ScoreboardPart(const GameState& state);

} // namespace quorvel
