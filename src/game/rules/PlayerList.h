#pragma once

#include <QStringList>

namespace quorvel {

struct GameState;

// The lines of the player list, line k for player k: the score text behind
// no-break spaces (three below 10, two below 100, one below 1000), the
// marker " + " for a player with an answer or " -- " without, the name.
// Adds the players with an answer to answerCount.
QStringList PlayerListLines(GameState& state);

} // namespace quorvel
