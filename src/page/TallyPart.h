#pragma once

#include <QJsonObject>

namespace quorvel {

struct GameState;

// The question Count Down has just closed, as the room is told it: each
// counted answer (a group of the answers board under its kept text) in
// proper case with its count, highest first, and every player's points
// for it in the table's order.
// {"question":3,"answers":[{"text":"Apple","count":4}],"points":[{"name":"Ann","points":4}]}
QJsonObject TallyPart(const GameState& state);

} // namespace quorvel
