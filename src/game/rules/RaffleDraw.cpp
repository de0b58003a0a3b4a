/*
 * Draws raffle winners in two steps: GatherCandidates lists the pool indexes still open, then Pick
 * chooses one, writes the winner and marks the entrant drawn. That mark keeps a winner, replaced
 * or not, out of later draws from the same pool. The pool must be built beforehand, and the
 * candidates are gathered afresh for each draw.
 */
#include "RaffleDraw.h"

#include "RaffleRandom.h"
#include "game/model/GameState.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

enum class Bexmoor { PassOver, Take };

// Fills raffleCandidates with the entrants still in the draw; their number.
int GatherCandidates(GameState& state, Bexmoor bexmoor) {
    int n = 0;
    for (int j = 1; j <= state.rafflePoolCount; ++j) {
        const RaffleEntry& entry = state.rafflePool[j];
        if (entry.drawn)
            continue;
        if (bexmoor == Bexmoor::PassOver && entry.name == u"Bexmoor"_s)
            continue;
        // Filled from 1 to match RandomChoice: with entrants 1, 3 and 4 open, a choice of 2 draws
        // entrant 3.
        state.raffleCandidates[++n] = qint16(j);
    }
    return n;
}

QString CurrentRafflePrize(const GameState& state) {
    const int raffle = state.currentRaffle;
    return raffle >= 1 && raffle <= kMaxRafflePrizes ? state.rafflePrizes[raffle].prize : QString();
}

// The drawn entrant becomes the winner at the given place of the table.
void Pick(GameState& state, RandomSource& random, int candidates, int winnerIndex) {
    const int drawn = state.raffleCandidates[RandomChoice(random, candidates)];
    state.raffleWinners[winnerIndex] = {state.rafflePool[drawn].name, CurrentRafflePrize(state)};
    state.rafflePool[drawn].drawn = true;
}

} // namespace

DrawResult DrawRaffleWinner(GameState& state, RandomSource& random) {
    if (state.raffleWinnerCount >= kMaxRafflePrizes)
        return DrawResult::WinnersFull;
    const int candidates = GatherCandidates(state, Bexmoor::PassOver);
    if (candidates == 0)
        return DrawResult::NoPlayers;
    // The count rises only after both refusals, so a failed draw leaves the winners as they were.
    Pick(state, random, candidates, ++state.raffleWinnerCount);
    return DrawResult::Drawn;
}

bool RedrawRaffleWinner(GameState& state, RandomSource& random) {
    if (state.raffleWinnerCount < 1)
        return false;
    const int candidates = GatherCandidates(state, Bexmoor::Take);
    if (candidates == 0)
        return false;
    // The old name is saved before Pick overwrites it, as BuildRafflePool reads this list to mark
    // replaced winners drawn. When the list is full, the redraw still goes ahead.
    if (state.redrawnWinnerCount < kMaxPlayers)
        state.redrawnWinners[++state.redrawnWinnerCount].name =
            state.raffleWinners[state.raffleWinnerCount].name;
    Pick(state, random, candidates, state.raffleWinnerCount);
    return true;
}

} // namespace quorvel
