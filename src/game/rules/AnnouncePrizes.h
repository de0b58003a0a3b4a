#pragma once

namespace quorvel {

struct GameState;
class RoomPoster;

// The prizes by place with their donors, as the %prizes% macro code posts
// them: a pause, "Todays Prizes are:", "<prize> donated by <donor>" for
// each place (a pause after each), the list's end line, a pause, "Thank you
// for the donations.". Every pause lasts delayLevel units.
void AnnouncePrizes(const GameState& state, RoomPoster& room);

} // namespace quorvel
