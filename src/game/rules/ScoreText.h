#pragma once

#include <QString>

namespace quorvel {

// A score as chat lines and the player list show it: rounded to 7
// significant digits, no trailing zeros, no trailing point, a zero ahead of
// the point below 1, no spaces (3, 3.1, 0.1, -0.1). The point is always
// ".", whatever the system's locale, so texts and logs read the same
// everywhere.
QString ScoreText(float score);

// The same digits without the zero ahead of the point when the value lies
// between -1 and 1 (.1, -.5); the game log writes numbers this way.
QString ShortScoreText(float score);

} // namespace quorvel
