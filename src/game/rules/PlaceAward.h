#pragma once

namespace quorvel {

struct GameState;
class RoomPoster;

// Gives place i to player i of the sorted table: placeWinners(i) holds
// "<name> - <score>" and the prize of the place (the donor is not named).
void AwardPlaces(GameState& state, int places);

// "Winners are:", "<winner> wins <prize>" for places 1 to places, each
// line and the heading followed by a pause of delayLevel, then the list's
// end line. The award and its repeat both post it.
void PostPlaceWinners(const GameState& state, int places, RoomPoster& room);

// Closes the award: "WTG Winners" and two acute accents.
void PostWinnersCheer(RoomPoster& room);

} // namespace quorvel
