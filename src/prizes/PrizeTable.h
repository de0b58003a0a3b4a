#pragma once

#include "files/PrizeLists.h"

#include <QtGlobal>

#include <span>

namespace quorvel {

// One of the three prize lists: its entries (slot 0 unused)
// and the count kept beside them.
struct PrizeTable {
    std::span<PrizeEntry> entries;
    qint16& count;

    qint16 Capacity() const { return qint16(entries.size() - 1); }
    bool IsFull() const { return count >= Capacity(); }
    std::span<PrizeEntry> Used() const { return entries.subspan(1, count); }
};

PrizeTable MasterPrizes(PrizeLists& lists);
PrizeTable PlacePrizes(PrizeLists& lists);
PrizeTable RafflePrizes(PrizeLists& lists);

// Empties every slot of the three lists and the prize file's path; the
// raffle being drawn stays.
void ClearPrizeLists(PrizeLists& lists);

} // namespace quorvel
