/*
 * Puts the shared game state at its start-up values, first the phase, the counters and the host
 * name, then the tables; a field not assigned here keeps what it holds.
 */
#include "InitGameState.h"

#include "GameState.h"

namespace quorvel {

void ResetGameState(GameState& state) {
    state.gamePhase = GamePhase::NoQuestions;
    state.currentQuestion = 1;
    state.masterPrizeCount = 0;
    state.playerCount = 0;
    state.currentRaffle = 0;
    state.raffleWinnerCount = 0;
    state.shownRafflePrize = 1;
    state.hostName = QStringLiteral("Me");
    state.redrawnWinnerCount = 0;
    // These tables all have kMaxPlayers + 1 entries, so one pass clears them, index 0 included.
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

} // namespace quorvel
