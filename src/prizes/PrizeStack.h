#pragma once

#include "PrizeTable.h"

namespace quorvel {

// The prizes by place and the raffle prizes grow and shrink at their end.

// Appends a copy of the first master entry with that prize text; false when
// the stack is full or no master entry has that text.
bool SetNextPrize(PrizeTable stack, PrizeTable master, const QString& prize);

// Empties the last entry; false when the stack is empty.
bool RemoveLastPrize(PrizeTable stack);

} // namespace quorvel
