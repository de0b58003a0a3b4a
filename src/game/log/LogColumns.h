#pragma once

namespace quorvel {

// Where the game log's player rows put answer, points and score: 1-based
// columns, as the writer's tab rule counts them. The reader takes the name
// and the score back from these places.
constexpr int kLogAnswerColumn = 40;
constexpr int kLogPointsColumn = 65;
constexpr int kLogScoreColumn = 75;

} // namespace quorvel
