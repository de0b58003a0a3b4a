#pragma once

namespace quorvel {

struct GameState;
class RandomSource;

enum class DrawResult {
    Drawn,
    // Every entrant drawn already or left out.
    NoPlayers,
    // The winners' table holds one winner per raffle prize, ten in all.
    WinnersFull,
};

// Draws the winner of raffle currentRaffle among the entrants not yet
// drawn, passing over the name "Bexmoor", and appends the winner with the
// raffle's prize.
DrawResult DrawRaffleWinner(GameState& state, RandomSource& random);

// Replaces the last winner, who is not drawn again, by another entrant not
// yet drawn ("Bexmoor" included). False, with the winner kept, when nobody
// is left to draw.
bool RedrawRaffleWinner(GameState& state, RandomSource& random);

} // namespace quorvel
