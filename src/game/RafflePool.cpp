/*
 * Rebuilds the raffle pool from the player table, sorted by name, then marks each entrant whose
 * name stands in either list of winners.
 */
#include "RafflePool.h"

#include "GameState.h"

#include <utility>

namespace quorvel {
namespace {

bool HasWonBefore(const GameState& state, const QString& name) {
    for (int w = 1; w <= state.raffleWinnerCount; ++w) {
        if (state.raffleWinners[w].name == name)
            return true;
    }
    for (int w = 1; w <= state.redrawnWinnerCount; ++w) {
        if (state.redrawnWinners[w].name == name)
            return true;
    }
    return false;
}

} // namespace

void BuildRafflePool(GameState& state) {
    state.rafflePoolCount = 0;
    for (int p = 1; p <= state.playerCount; ++p) {
        const int last = ++state.rafflePoolCount;
        state.rafflePool[last] = {state.players[p].name, false};
        // The entries before last are already in order, so each swap puts the smaller name in
        // place and carries the larger one on: b added to a, c swaps with c and leaves a, b, c.
        for (int j = 1; j <= last; ++j) {
            if (state.rafflePool[last].name < state.rafflePool[j].name)
                std::swap(state.rafflePool[last], state.rafflePool[j]);
        }
    }
    for (int e = 1; e <= state.rafflePoolCount; ++e) {
        RaffleEntry& entry = state.rafflePool[e];
        entry.drawn = HasWonBefore(state, entry.name);
    }
}

} // namespace quorvel
