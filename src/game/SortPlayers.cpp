/*
 * Orders the players by score, highest first; whole entries are swapped, so a player's index may
 * change.
 */
#include "SortPlayers.h"

#include "GameState.h"

#include <utility>

namespace quorvel {

void SortPlayers(GameState& state) {
    for (int i = 1; i < state.playerCount; ++i) {
        for (int j = i + 1; j <= state.playerCount; ++j) {
            if (state.players[i].score < state.players[j].score)
                std::swap(state.players[i], state.players[j]);
        }
    }
}

} // namespace quorvel
