#pragma once

namespace quorvel {

struct GameState;
struct GameLogContent;

enum class NextQuestion { Open, NoneLeft };

// Rebuilds the game as of the last closed question from a log that the
// reader has checked: the players of the last block with their totals (no
// answers, no points), every closed question marked asked, the raffle
// winners and the two raffle counters, and the next question number and
// index. questionCount must hold the questions read again. NoneLeft when
// every question has been asked, or when the last one closed was the last
// slot of the question table, where the index stays.
NextQuestion RestoreLoggedGame(GameState& state, const GameLogContent& log);

} // namespace quorvel
