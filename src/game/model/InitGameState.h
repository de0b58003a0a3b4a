#pragma once

namespace quorvel {

struct GameState;

// The start-up values of the game state, before the plug-in registers and the
// settings are read.
void ResetGameState(GameState& state);

} // namespace quorvel
