#pragma once

#include <QJsonArray>

namespace quorvel {

struct GameState;

// The places Finish has just awarded, place i to player i of the sorted
// table: [{"place":1,"name":"Ann","prize":"a mug"}, ...].
QJsonArray WinnersPart(const GameState& state, int places);

// Each raffle's winner and prize as drawn; a redraw replaces the last:
// [{"name":"Bob","prize":"a pen"}, ...].
QJsonArray RafflesPart(const GameState& state);

} // namespace quorvel
