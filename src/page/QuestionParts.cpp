#include "QuestionParts.h"

#include "game/model/GameState.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

QJsonObject AskedQuestionPart(const GameState& state) {
    const int index = state.currentQuestion;
    const QString text = index >= 1 && index <= kMaxQuestions ? state.questions[index] : QString();
    return {{u"number"_s, state.questionNumber}, {u"text"_s, text}};
}

// Counted here: the game counts its answers only where it shows the player
// list, which the countdown's collection leaves alone.
QJsonObject AnswersPart(const GameState& state) {
    int received = 0;
    for (int p = 1; p <= state.playerCount; ++p) {
        if (!state.players[p].answer.isEmpty())
            ++received;
    }
    return {{u"received"_s, received}, {u"countdown"_s, state.countdownActive}};
}

} // namespace quorvel
