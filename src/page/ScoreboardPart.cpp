#include "ScoreboardPart.h"

#include "game/model/GameState.h"
#include "game/rules/ScoreText.h"

#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

// Every change of a score sorts the table, highest first, and a player who
// comes in has nothing yet: the table stays in order.
QJsonArray ScoreboardPart(const GameState& state) {
    QJsonArray rows;
    int place = 0;
    for (int p = 1; p <= state.playerCount; ++p) {
        const PlayerEntry& player = state.players[p];
        if (p == 1 || player.score != state.players[p - 1].score)
            place = p;
        rows.append(QJsonObject{
            {u"place"_s, place}, {u"name"_s, player.name}, {u"score"_s, ScoreText(player.score)}});
    }
    return rows;
}

} // namespace quorvel
