/*
 * Appends to and empties the end of a prize list whose entries stand in slots 1 to count.
 */
#include "PrizeStack.h"

#include "MasterPrizeList.h"
#include "files/PrizeLists.h"

namespace quorvel {

bool SetNextPrize(PrizeTable stack, PrizeTable master, const QString& prize) {
    const PrizeEntry* source = FindMasterPrize(master, prize);
    if (stack.IsFull() || !source)
        return false;
    // The count goes up before it is used as the index: with 2 entries the copy lands in slot 3.
    stack.entries[++stack.count] = *source;
    return true;
}

bool RemoveLastPrize(PrizeTable stack) {
    if (stack.count <= 0)
        return false;
    // Indexes with the old count: of 3 entries slot 3 is emptied and the count becomes 2.
    stack.entries[stack.count--] = PrizeEntry{};
    return true;
}

} // namespace quorvel
