#pragma once

namespace quorvel {

struct GameState;

// Forgets what belonged to the question just closed: the tally, every
// player's answer, points and removal notice, the removed answers, the
// answer count and the host's groups of answers. Scores stay.
void ClearQuestionAnswers(GameState& state);

} // namespace quorvel
