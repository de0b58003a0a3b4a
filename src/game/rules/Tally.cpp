#include "Tally.h"

#include "ExchangeSort.h"
#include "game/model/GameState.h"

namespace quorvel {
namespace {

// The tally index of an answer given in lower case, or 0.
int FindTallyEntry(const GameState& state, const QString& lowerAnswer) {
    for (int i = 1; i <= state.tallyPointer; ++i) {
        if (state.answerTally[i].answer == lowerAnswer)
            return i;
    }
    return 0;
}

QString TalliedText(const KeptTexts& kept, const QString& lowerAnswer) {
    return kept.value(lowerAnswer, lowerAnswer);
}

void CountAnswer(GameState& state, const QString& lowerAnswer) {
    if (const int entry = FindTallyEntry(state, lowerAnswer)) {
        ++state.answerTally[entry].count;
        return;
    }
    ++state.tallyPointer;
    state.answerTally[state.tallyPointer] = {lowerAnswer, 1};
}

void SortTally(GameState& state) {
    ExchangeSort(std::span(state.answerTally).subspan(1, state.tallyPointer),
                 [](const TallyEntry& a, const TallyEntry& b) { return a.count > b.count; });
}

} // namespace

void TallyAnswers(GameState& state, const KeptTexts& kept) {
    for (int p = 1; p <= state.playerCount; ++p) {
        const QString& answer = state.players[p].answer;
        if (!answer.isEmpty())
            CountAnswer(state, TalliedText(kept, answer.toLower()));
    }
    SortTally(state);
}

void ScorePlayers(GameState& state, const KeptTexts& kept) {
    for (int p = 1; p <= state.playerCount; ++p) {
        PlayerEntry& player = state.players[p];
        if (const int entry = FindTallyEntry(state, TalliedText(kept, player.answer.toLower()))) {
            player.points = state.answerTally[entry].count;
            player.score += float(player.points);
        }
    }
}

} // namespace quorvel
