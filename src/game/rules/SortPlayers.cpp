/*
 * Sorts entries 1 to playerCount in place; entry 0 stays outside the span, as players are numbered
 * from 1.
 */
#include "SortPlayers.h"

#include "ExchangeSort.h"
#include "game/model/GameState.h"

namespace quorvel {

void SortPlayers(GameState& state) {
    ExchangeSort(std::span(state.players).subspan(1, state.playerCount),
                 [](const PlayerEntry& a, const PlayerEntry& b) { return a.score > b.score; });
}

} // namespace quorvel
