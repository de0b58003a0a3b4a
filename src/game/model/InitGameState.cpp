#include "InitGameState.h"

#include "GameState.h"

namespace quorvel {
namespace {

// The values a game starts from that differ from a fresh state's.
void SetFirstGameValues(GameState& state) {
    state.currentQuestion = 1;
    state.shownRafflePrize = 1;
    state.hostName = QStringLiteral("Me");
}

} // namespace

void ResetGameState(GameState& state) {
    state.gamePhase = GamePhase::NoQuestions;
    SetFirstGameValues(state);
    state.masterPrizeCount = 0;
    state.playerCount = 0;
    state.currentRaffle = 0;
    state.raffleWinnerCount = 0;
    state.redrawnWinnerCount = 0;
    for (int i = 0; i <= kMaxPlayers; ++i) {
        PlayerEntry& player = state.players[i];
        player.name.clear();
        player.answer.clear();
        player.points = 0;
        player.score = 0.0f;
        state.answerTally[i] = TallyEntry{};
        state.rafflePool[i] = RaffleEntry{};
        state.redrawnWinners[i] = RaffleWinner{};
    }
    for (int i = 1; i <= kMaxQuestions; ++i)
        state.questionAsked[i] = false;
    for (int i = 1; i <= kMaxRafflePrizes; ++i)
        state.raffleAwarded[i] = false;
}

void ClearGame(GameState& state) {
    const StoredSettings kept = state;
    state = GameState{};
    static_cast<StoredSettings&>(state) = kept;
    SetFirstGameValues(state);
    // The raffles start again from the first prize, as reading the list starts them.
    state.currentRaffle = state.rafflePrizeCount > 0 ? qint16(1) : qint16(0);
}

} // namespace quorvel
