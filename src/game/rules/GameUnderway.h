#pragma once

#include "game/model/GameState.h"

namespace quorvel {

// A game has been opened and its places have not been awarded: ending it
// now would leave it unfinished, so the host is asked first.
inline bool GameUnderway(const GameState& state) {
    return state.gameStarted && !state.gameFinished;
}

} // namespace quorvel
