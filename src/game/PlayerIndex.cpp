#include "PlayerIndex.h"

#include "GameState.h"
#include "files/TextRules.h"

#include <QVarLengthArray>

namespace quorvel {
namespace {

constexpr size_t kFnvOffset = 14695981039346656037ULL;
constexpr size_t kFnvPrime = 1099511628211ULL;

size_t Hash(QStringView text) {
    size_t hash = kFnvOffset;
    for (QChar ch : text)
        hash = (hash ^ ch.unicode()) * kFnvPrime;
    return hash;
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

int PlayerIndex::Find(QStringView name) const {
    return WithLowerCase(
        name, [this](QStringView lower) { return table[SlotOf(lower, Hash(lower))].player; });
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
