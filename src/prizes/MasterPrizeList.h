#pragma once

#include "PrizeTable.h"

namespace quorvel {

enum class AddOutcome {
    Added,
    MissingText,    // the prize or the donor has no characters at all
    ListFull,       // 50 prizes already
    UnreadableText, // a quote or a control character would not read back from the prize file
};

// Appends the prize and its donor to the master list when both can be kept.
AddOutcome AddMasterPrize(PrizeTable master, const PrizeEntry& entry);

// The first entry with that prize text, or null.
const PrizeEntry* FindMasterPrize(PrizeTable master, const QString& prize);

// Takes away the first entry with that prize text, moving the ones behind it
// up and emptying the freed slot; false when there is none.
bool RemoveMasterPrize(PrizeTable master, const QString& prize);

} // namespace quorvel
