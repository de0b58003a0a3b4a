#pragma once

namespace quorvel {

struct GameState;

// Orders the player table by score, highest first, moving whole entries.
// Equal scores come out in the order a plain exchange sort leaves them
// (Ann 1, Bob 1, Cid 2 become Cid, Bob, Ann).
void SortPlayers(GameState& state);

} // namespace quorvel
