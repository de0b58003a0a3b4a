#pragma once

namespace quorvel {

struct GameState;

// Forgets what belonged to the question just closed: the tally, every
// player's answer, points and removal notice, the removed answers and the
// answer count. Scores stay.
void ClearQuestionAnswers(GameState& state);

} // namespace quorvel
