#include "PlayerIndex.h"

#include "GameState.h"
#include "files/TextRules.h"

#include <QVarLengthArray>

#include <cstdint>
#include <cstring>

namespace quorvel {
namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t kLaneHigh = 0x8000800080008000ULL;
constexpr std::uint64_t kNotAscii = 0xFF80FF80FF80FF80ULL;

// Four UTF-16 units with A to Z made a to z, all lanes at once: a lane is
// upper case when, below 0x8000, it lies from 0x41 to 0x5A.
std::uint64_t LowerAsciiLanes(std::uint64_t units) {
    const std::uint64_t low = units & ~kLaneHigh;
    const std::uint64_t fromA = low + 0x7FBF7FBF7FBF7FBFULL; // 0x8000 - 'A'
    const std::uint64_t pastZ = low + 0x7FA57FA57FA57FA5ULL; // 0x8000 - ('Z' + 1)
    const std::uint64_t upper = fromA & ~pastZ & ~units & kLaneHigh;
    return units | (upper >> 10); // 0x8000 >> 10 is the 0x20 between the cases
}

struct FoldedHash {
    size_t hash;
    bool ascii;
};

// A hash of the text with A to Z taken as a to z, four units at a step, so
// that a name and its lower-case form hash alike; and whether it is ASCII.
FoldedHash HashFolded(QStringView text) {
    std::uint64_t hash = std::uint64_t(text.size());
    std::uint64_t seen = 0;
    const char16_t* units = text.utf16();
    for (qsizetype at = 0; at < text.size(); at += 4) {
        // The tail is put together in a register: a short copy through
        // memory and a wide load of it stall the processor.
        std::uint64_t word = 0;
        if (text.size() - at >= 4) {
            std::memcpy(&word, units + at, sizeof word);
        } else {
            for (qsizetype i = text.size() - 1; i >= at; --i)
                word = (word << 16) | units[i];
        }
        seen |= word;
        hash = (hash ^ LowerAsciiLanes(word)) * kMultiplier;
    }
    // The last unit of a word moves only the high bits: fold them down.
    hash = (hash ^ (hash >> 32)) * kMultiplier;
    return {size_t(hash >> 32), (seen & kNotAscii) == 0};
}

size_t Hash(QStringView lowerName) {
    return HashFolded(lowerName).hash;
}

// A to Z lower themselves alone, and avatar names are mostly ASCII: such a
// name is lowered in place without building a string.
template <typename Found> auto WithLowerCase(QStringView name, Found found) {
    QVarLengthArray<QChar, 64> lower(name.size());
    char16_t seen = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        seen |= name[i].unicode();
        lower[i] = AsciiLower(name[i]);
    }
    if (seen >= 0x80) {
        const QString folded = name.toString().toLower();
        return found(QStringView(folded));
    }
    return found(QStringView(lower.constData(), lower.size()));
}

bool EqualsLowered(QStringView lower, QStringView name) {
    if (lower.size() != name.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (lower[i] != AsciiLower(name[i]))
            return false;
    }
    return true;
}

} // namespace

PlayerIndex::PlayerIndex(const GameState& state) {
    static_assert(kMaxPlayers * 2 <= kSlots);
    for (int p = 1; p <= state.playerCount; ++p)
        Add(state.players[p].name, p);
}

size_t PlayerIndex::SlotOf(QStringView lowerName, size_t hash) const {
    for (size_t probe = hash % kSlots;; probe = (probe + 1) % kSlots) {
        const Slot& slot = table[probe];
        if (slot.player == 0 || (slot.hash == hash && slot.lowerName == lowerName))
            return probe;
    }
}

// An ASCII name, the usual case, is hashed and compared as it is lowered,
// without a copy; any other goes through the full lowering.
int PlayerIndex::Find(QStringView name) const {
    const FoldedHash folded = HashFolded(name);
    if (!folded.ascii) {
        return WithLowerCase(
            name, [this](QStringView lower) { return table[SlotOf(lower, Hash(lower))].player; });
    }
    for (size_t probe = folded.hash % kSlots;; probe = (probe + 1) % kSlots) {
        const Slot& slot = table[probe];
        if (slot.player == 0 || (slot.hash == folded.hash && EqualsLowered(slot.lowerName, name)))
            return slot.player;
    }
}

void PlayerIndex::Add(const QString& name, int player) {
    WithLowerCase(name, [this, player](QStringView lower) {
        const size_t hash = Hash(lower);
        Slot& slot = table[SlotOf(lower, hash)];
        if (slot.player == 0)
            slot = {lower.toString(), hash, player};
    });
}

} // namespace quorvel
