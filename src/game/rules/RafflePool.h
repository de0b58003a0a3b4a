#pragma once

namespace quorvel {

struct GameState;

// The raffle's entrants: every player, in ascending order of name compared
// by character code (so "Zed" before "ann"). Earlier winners and the
// winners a redraw replaced are marked drawn.
void BuildRafflePool(GameState& state);

} // namespace quorvel
