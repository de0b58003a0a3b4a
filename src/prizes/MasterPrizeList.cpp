#include "MasterPrizeList.h"

#include "files/PrizeLists.h"

#include <algorithm>

namespace quorvel {
namespace {

// An entry line has no escape: a quote ends the field and a line break the
// entry, and the writer passes over a prize that starts with a control
// character.
bool ReadsBack(const QString& text) {
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c == u'"' || c.unicode() < 0x20; });
}

} // namespace

AddOutcome AddMasterPrize(PrizeTable master, const PrizeEntry& entry) {
    if (entry.prize.isEmpty() || entry.donor.isEmpty())
        return AddOutcome::MissingText;
    if (master.IsFull())
        return AddOutcome::ListFull;
    if (!ReadsBack(entry.prize) || !ReadsBack(entry.donor))
        return AddOutcome::UnreadableText;
    master.entries[++master.count] = entry;
    return AddOutcome::Added;
}

const PrizeEntry* FindMasterPrize(PrizeTable master, const QString& prize) {
    const auto entries = master.Used();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const PrizeEntry& entry) { return entry.prize == prize; });
    return found == entries.end() ? nullptr : &*found;
}

bool RemoveMasterPrize(PrizeTable master, const QString& prize) {
    const PrizeEntry* found = FindMasterPrize(master, prize);
    if (!found)
        return false;
    const auto entries = master.Used();
    const auto at = entries.begin() + (found - entries.data());
    std::move(at + 1, entries.end(), at);
    entries.back() = PrizeEntry{};
    --master.count;
    return true;
}

} // namespace quorvel
