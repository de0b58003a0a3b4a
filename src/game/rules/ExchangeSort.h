#pragma once

#include <cstddef>
#include <span>
#include <utility>

namespace quorvel {

// Orders entries so that none stands behind one it comes before, by
// swapping whole entries: each place in turn takes any later entry that
// comes before it. Not stable, and the announcements and the log rely on
// the order of equal entries that this gives (by highest score, Ann 1,
// Bob 1, Cid 2 become Cid, Bob, Ann).
template <typename Entry, typename ComesBefore>
void ExchangeSort(std::span<Entry> entries, ComesBefore comesBefore) {
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            if (comesBefore(entries[j], entries[i]))
                std::swap(entries[i], entries[j]);
        }
    }
}

} // namespace quorvel
