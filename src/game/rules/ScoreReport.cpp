/*
 * Reads the table's length once but each entry just before its line, so a score changed during a
 * pause shows if its turn is still to come.
 */
#include "ScoreReport.h"

#include "ListEndLine.h"
#include "RoomPoster.h"
#include "ScoreText.h"
#include "game/model/GameState.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

void PostScores(const GameState& state, RoomPoster& room) {
    room.Post(u"Scores are:"_s);
    for (int p = state.playerCount; p >= 1; --p) {
        const PlayerEntry& player = state.players[p];
        room.Post(player.name + u" - "_s + ScoreText(player.score));
        room.Pause(state.delayLevel);
    }
    room.Post(ListEndLine());
}

} // namespace quorvel
