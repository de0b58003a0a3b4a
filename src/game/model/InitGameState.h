#pragma once

namespace quorvel {

struct GameState;

// The start-up values of the game state, before the plug-in registers and the
// settings are read.
void ResetGameState(GameState& state);

// Everything of the game back to its start-up values, as if no game had been
// played; the settings, the macros and the prize lists stay as they are.
void ClearGame(GameState& state);

} // namespace quorvel
