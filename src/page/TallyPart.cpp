/*
 * Builds one JSON object from the tally entries and the player table, both read from index 1 and
 * copied in the order they stand, with no sorting here.
 */
#include "TallyPart.h"

#include "game/model/GameState.h"
#include "game/rules/ProperCase.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

QJsonObject TallyPart(const GameState& state) {
    QJsonArray answers;
    // The entry at tallyPointer is included; at 0 the answers are an empty array.
    for (int i = 1; i <= state.tallyPointer; ++i) {
        const TallyEntry& entry = state.answerTally[i];
        answers.append(
            QJsonObject{{u"text"_s, ProperCase(entry.answer)}, {u"count"_s, entry.count}});
    }
    QJsonArray points;
    for (int p = 1; p <= state.playerCount; ++p) {
        const PlayerEntry& player = state.players[p];
        points.append(QJsonObject{{u"name"_s, player.name}, {u"points"_s, player.points}});
    }
    return {{u"question"_s, state.questionNumber}, {u"answers"_s, answers}, {u"points"_s, points}};
}

} // namespace quorvel
