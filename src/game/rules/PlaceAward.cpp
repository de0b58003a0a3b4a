/*
 * Stores the winners as finished text taken from the sorted player table, then posts from that
 * copy, so AwardPlaces must run before PostPlaceWinners and later score changes don't alter a
 * repeat.
 */
#include "PlaceAward.h"

#include "ListEndLine.h"
#include "RoomPoster.h"
#include "ScoreText.h"
#include "game/model/GameState.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

void AwardPlaces(GameState& state, int places) {
    // Places count from 1 and must lie within all three tables; zero awards nothing.
    for (int i = 1; i <= places; ++i) {
        const PlayerEntry& player = state.players[i];
        state.placeWinners[i] = {player.name + u" - "_s + ScoreText(player.score),
                                 state.gamePrizes[i].prize};
    }
}

void PostPlaceWinners(const GameState& state, int places, RoomPoster& room) {
    room.Post(u"Winners are:"_s);
    room.Pause(state.delayLevel);
    for (int i = 1; i <= places; ++i) {
        const PlaceWinner& place = state.placeWinners[i];
        room.Post(place.winner + u" wins "_s + place.prize);
        room.Pause(state.delayLevel);
    }
    // No pause follows the end line.
    room.Post(ListEndLine());
}

void PostWinnersCheer(RoomPoster& room) {
    room.Post(u"WTG Winners \u00B4\u00B4"_s);
}

} // namespace quorvel
