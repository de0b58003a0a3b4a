/*
 * Wraps the lists of a PrizeLists in views that refer to its arrays and counts, so a change made
 * through a PrizeTable passed by value reaches the lists themselves.
 */
#include "PrizeTable.h"

#include "files/PrizeLists.h"

namespace quorvel {

PrizeTable MasterPrizes(PrizeLists& lists) {
    return {lists.masterPrizes, lists.masterPrizeCount};
}

PrizeTable PlacePrizes(PrizeLists& lists) {
    return {lists.gamePrizes, lists.gamePrizeCount};
}

PrizeTable RafflePrizes(PrizeLists& lists) {
    return {lists.rafflePrizes, lists.rafflePrizeCount};
}

void ClearPrizeLists(PrizeLists& lists) {
    lists = PrizeLists{.currentRaffle = lists.currentRaffle, .prizeFilePath = {}};
}

} // namespace quorvel
