#pragma once

namespace quorvel {

struct GameState;

// Groups the players' answers, in lower case, into answerTally 1..
// tallyPointer, highest count first. Equal counts come out in the order a
// plain exchange sort leaves them (x 1, y 1, z 2 become z, y, x).
void TallyAnswers(GameState& state);

// Every player scores the count of his answer's tally entry, kept in
// points and added to score. Players without an answer keep their score.
void ScorePlayers(GameState& state);

} // namespace quorvel
