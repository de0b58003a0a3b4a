#pragma once

namespace quorvel {

struct GameState;
class RoomPoster;

// "Scores are:", then "<name> - <score>" for every player from the last
// of the table to the first, so the room hears the leader last (a pause of
// delayLevel after each), then the list's end line.
void PostScores(const GameState& state, RoomPoster& room);

} // namespace quorvel
