#include "PlayerIndex.h"

#include "files/TextRules.h"
#include "game/model/GameState.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvel {
namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t kLaneHigh = 0x8000800080008000ULL;

// The four units of text from index at on as one number, the units
// missing at the end as zero. The tail is put together in a register: a
// short copy through memory and a wide load of it stall the processor.
std::uint64_t UnitsWord(QStringView text, qsizetype at) {
    std::uint64_t word = 0;
    if (text.size() - at >= 4) {
        std::memcpy(&word, text.utf16() + at, sizeof word);
    } else {
        for (qsizetype i = text.size() - 1; i >= at; --i)
            word = (word << 16) | text.utf16()[i];
    }
    return word;
}

// Four UTF-16 units with A to Z made a to z, all lanes at once: a lane is
// upper case when, below 0x8000, it lies from 0x41 to 0x5A.
std::uint64_t LowerAsciiLanes(std::uint64_t units) {
    const std::uint64_t low = units & ~kLaneHigh;
    const std::uint64_t fromA = low + 0x7FBF7FBF7FBF7FBFULL; // 0x8000 - 'A'
    const std::uint64_t pastZ = low + 0x7FA57FA57FA57FA5ULL; // 0x8000 - ('Z' + 1)
    const std::uint64_t upper = fromA & ~pastZ & ~units & kLaneHigh;
    return units | (upper >> 10); // 0x8000 >> 10 is the 0x20 between the cases
}

// A hash of the text with A to Z taken as a to z, so that a name and its
// lower-case form hash alike. It takes the length and the first and the last
// four units, without a loop: names that differ only in their middle share
// a hash and are told apart by the compare.
std::uint32_t HashFolded(QStringView text) {
    const std::uint64_t first = LowerAsciiLanes(UnitsWord(text, 0));
    const std::uint64_t last =
        text.size() > 4 ? LowerAsciiLanes(UnitsWord(text, text.size() - 4)) : 0;
    std::uint64_t hash = ((std::uint64_t(text.size()) ^ first) * kMultiplier ^ last) * kMultiplier;
    // The last unit of a word moves only the high bits: fold them down.
    hash = (hash ^ (hash >> 32)) * kMultiplier;
    return std::uint32_t(hash >> 32);
}

bool IsAscii(QStringView text) {
    char16_t seen = 0;
    for (QChar ch : text)
        seen |= ch.unicode();
    return seen < 0x80;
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

// Whether name lowered from A to Z alone is lower; ascii tells, when it is,
// whether the name is ASCII, for which that lowering is the whole one.
bool EqualsLowered(QStringView lower, QStringView name, bool& ascii) {
    if (lower.size() != name.size())
        return false;
    char16_t seen = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        seen |= name[i].unicode();
        if (lower[i] != AsciiLower(name[i]))
            return false;
    }
    ascii = seen < 0x80;
    return true;
}

#if defined(__SSE2__)
// Eight units with A to Z made a to z; units from 0x8000 on compare as
// negative and stay as they are.
__m128i LowerAsciiUnits(__m128i units) {
    const __m128i upper = _mm_and_si128(_mm_cmpgt_epi16(units, _mm_set1_epi16('A' - 1)),
                                        _mm_cmplt_epi16(units, _mm_set1_epi16('Z' + 1)));
    return _mm_or_si128(units, _mm_and_si128(upper, _mm_set1_epi16(0x20)));
}

__m128i LoadUnits(const char16_t* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// EqualsLowered for names of eight units or more, whose first and last
// eight are looked at without a branch on each unit; lower holds as many.
bool EqualsLoweredEight(const char16_t* lower, QStringView name, bool& ascii) {
    const qsizetype tail = name.size() - 8;
    const __m128i head = LoadUnits(name.utf16());
    const __m128i last = LoadUnits(name.utf16() + tail);
    const __m128i same =
        _mm_and_si128(_mm_cmpeq_epi16(LowerAsciiUnits(head), LoadUnits(lower)),
                      _mm_cmpeq_epi16(LowerAsciiUnits(last), LoadUnits(lower + tail)));
    if (_mm_movemask_epi8(same) != 0xFFFF)
        return false;
    const __m128i beyondAscii = _mm_and_si128(_mm_or_si128(head, last), _mm_set1_epi16(-0x80));
    ascii = _mm_movemask_epi8(_mm_cmpeq_epi16(beyondAscii, _mm_setzero_si128())) == 0xFFFF;
    return true;
}
#endif

} // namespace

PlayerIndex::PlayerIndex(const GameState& state) {
    static_assert(kMaxPlayers * 2 <= kSlots && kMaxPlayers < kEntries);
    for (int p = 1; p <= state.playerCount; ++p)
        Add(state.players[p].name, p);
}

size_t PlayerIndex::SlotOf(QStringView lowerName, std::uint32_t hash) const {
    for (size_t probe = hash % kSlots;; probe = (probe + 1) % kSlots) {
        const Slot& slot = table[probe];
        if (slot.player == 0 || (slot.hash == hash && lowerNames[slot.player] == lowerName))
            return probe;
    }
}

// An ASCII name, the usual case, is hashed and compared as it is lowered,
// without a copy; any other goes through the full lowering.
int PlayerIndex::Find(QStringView name) const {
    const std::uint32_t hash = HashFolded(name);
    for (size_t probe = hash % kSlots;; probe = (probe + 1) % kSlots) {
        const Slot& slot = table[probe];
        bool ascii = false;
        if (slot.player == 0)
            return IsAscii(name) ? 0 : FindLowered(name);
        if (slot.hash == hash && Matches(slot, name, ascii))
            return ascii ? slot.player : FindLowered(name);
    }
}

bool PlayerIndex::Matches(const Slot& slot, QStringView name, bool& ascii) const {
    if (slot.size != name.size())
        return false;
    if (name.size() > kInlineUnits)
        return EqualsLowered(lowerNames[slot.player], name, ascii);
#if defined(__SSE2__)
    if (name.size() >= 8)
        return EqualsLoweredEight(slot.lower.data(), name, ascii);
#endif
    return EqualsLowered(QStringView(slot.lower.data(), name.size()), name, ascii);
}

int PlayerIndex::FindLowered(QStringView name) const {
    return WithLowerCase(
        name, [this](QStringView lower) { return table[SlotOf(lower, HashFolded(lower))].player; });
}

void PlayerIndex::Add(const QString& name, int player) {
    WithLowerCase(name, [this, player](QStringView lower) {
        const std::uint32_t hash = HashFolded(lower);
        Slot& slot = table[SlotOf(lower, hash)];
        if (slot.player == 0) {
            slot = {hash, std::int32_t(lower.size()), std::int16_t(player), {}};
            if (lower.size() <= kInlineUnits)
                std::copy_n(lower.utf16(), lower.size(), slot.lower.begin());
            lowerNames[player] = lower.toString();
        }
    });
}

} // namespace quorvel
