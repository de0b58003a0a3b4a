#pragma once

#include <QList>

namespace quorvel {

// The place of each total, in the order given: one more than the number of
// totals above it, so equal totals share a place and the next place is
// left out (9, 7, 7, 4 take places 1, 2, 2, 4).
QList<int> PlacesByTotal(const QList<double>& totals);

} // namespace quorvel
