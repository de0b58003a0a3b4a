#include "RafflePool.h"

#include "ExchangeSort.h"
#include "game/model/GameState.h"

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
    state.rafflePoolCount = state.playerCount;
    for (int p = 1; p <= state.playerCount; ++p)
        state.rafflePool[p] = {state.players[p].name, false};
    // Entries of one name are alike until they are marked below, so any
    // order of them is the same pool.
    ExchangeSort(std::span(state.rafflePool).subspan(1, state.rafflePoolCount),
                 [](const RaffleEntry& a, const RaffleEntry& b) { return a.name < b.name; });
    for (int e = 1; e <= state.rafflePoolCount; ++e) {
        RaffleEntry& entry = state.rafflePool[e];
        entry.drawn = HasWonBefore(state, entry.name);
    }
}

} // namespace quorvel
