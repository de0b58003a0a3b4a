/*
 * Readies the shared state for another question by emptying the per-question fields in place.
 */
#include "QuestionClearing.h"

#include "GameState.h"

namespace quorvel {

void ClearQuestionAnswers(GameState& state) {
    for (int i = 1; i <= state.tallyPointer; ++i)
        state.answerTally[i] = {};
    // Reset only after the loop above, which needs the old value to know how many entries to
    // empty.
    state.tallyPointer = 0;
    state.answerCount = 0;
    for (int p = 1; p <= state.playerCount; ++p) {
        PlayerEntry& player = state.players[p];
        player.answer.clear();
        player.removalNotified = kFalse;
        player.points = 0;
    }
    state.removedAnswerCount = 0;
    for (int i = 1; i <= kMaxRemovedAnswers; ++i)
        state.removedAnswers[i].clear();
    state.answerBoard.Clear();
}

} // namespace quorvel
