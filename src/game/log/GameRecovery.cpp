#include "GameRecovery.h"

#include "GameLogReader.h"
#include "game/model/GameState.h"

namespace quorvel {
namespace {

// Every block replaces the player table, so the last one stands.
void RestoreQuestion(GameState& state, const LoggedQuestion& block) {
    state.questionNumber = block.questionNumber;
    state.currentQuestion = block.questionIndex;
    state.questionAsked[block.questionIndex] = true;
    state.playerCount = 0;
    for (const LoggedPlayer& player : block.players)
        state.players[++state.playerCount] = {player.name, QString(), 0, player.score, false};
}

// Raffle n's line is written when the host moves on from it, so the next
// one to draw follows the last line; it stays inside the prize table.
void RestoreRaffles(GameState& state, const QList<LoggedRaffle>& raffles) {
    qint16 lastRaffle = 0;
    for (const LoggedRaffle& raffle : raffles) {
        state.raffleWinners[raffle.raffleNumber] = {raffle.winner, raffle.prize};
        lastRaffle = raffle.raffleNumber;
    }
    state.raffleWinnerCount = lastRaffle;
    state.currentRaffle =
        lastRaffle < 1 ? qint16(0) : qMin<qint16>(lastRaffle + 1, kMaxRafflePrizes);
}

NextQuestion StepToNextQuestion(GameState& state) {
    if (state.questionNumber < 1) {
        state.questionNumber = 1;
        state.currentQuestion = 1;
    } else {
        ++state.questionNumber;
        ++state.currentQuestion;
    }
    const bool pastTable = state.currentQuestion > kMaxQuestions;
    if (pastTable)
        state.currentQuestion = kMaxQuestions;
    return pastTable || state.questionCount < state.questionNumber ? NextQuestion::NoneLeft
                                                                   : NextQuestion::Open;
}

} // namespace

NextQuestion RestoreLoggedGame(GameState& state, const GameLogContent& log) {
    state.questionNumber = 0;
    state.currentQuestion = 0;
    for (const LoggedQuestion& block : log.questions)
        RestoreQuestion(state, block);
    RestoreRaffles(state, log.raffles);
    return StepToNextQuestion(state);
}

} // namespace quorvel
