/*
 * Posts the prize list to the room line by line, with pauses between the lines.
 */
#include "AnnouncePrizes.h"

#include "ListEndLine.h"
#include "RoomPoster.h"
#include "game/model/GameState.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

void AnnouncePrizes(const GameState& state, RoomPoster& room) {
    room.Pause(state.delayLevel);
    room.Post(u"Todays Prizes are:"_s);
    // The stored count is held to 0..kMaxPlaces; at 0 or below no prize is listed, yet the heading
    // and the closing lines are posted.
    const int places = qBound(0, int(state.gamePrizeCount), kMaxPlaces);
    for (int place = 1; place <= places; ++place) {
        const PrizeEntry& prize = state.gamePrizes[place];
        room.Post(prize.prize + u" donated by "_s + prize.donor);
        room.Pause(state.delayLevel);
    }
    room.Post(ListEndLine());
    room.Pause(state.delayLevel);
    room.Post(u"Thank you for the donations."_s);
}

} // namespace quorvel
