#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>

namespace quorvel {

struct GameState;

// The players by their names in lower case, so that each ESP finds its
// sender without a pass over the table. Where two entries share a name in
// lower case, the first one is found, as a pass from the top would. Built
// for one collection; the table may change whenever the event loop runs,
// so the index is built afresh after that. Hand-made, as a QHash of the
// lowered names more than doubles the time of a press (bench/README.md).
class PlayerIndex {
public:
    explicit PlayerIndex(const GameState& state);

    // The index of the first player whose name matches in lower case; 0 for none.
    int Find(QStringView name) const;
    // Records the entry just appended to the table.
    void Add(const QString& name, int player);

private:
    // Entries 0 to 127 of the player table.
    static constexpr int kEntries = 128;
    // Four times the table's size, so that nearly every name is found at
    // its first probe.
    static constexpr int kSlots = 512;
    // Names up to this long, lowered, are kept in their slot: a lookup then
    // reads one cache line, where a string of the table is a chain of loads
    // that the streaming chat text keeps out of the nearest cache.
    static constexpr int kInlineUnits = 11;

    // A name is looked at on a hash match only. Half a cache line.
    struct alignas(32) Slot {
        std::uint32_t hash = 0;
        std::int32_t size = 0;
        std::int16_t player = 0;
        std::array<char16_t, kInlineUnits> lower{};
    };

    size_t SlotOf(QStringView lowerName, std::uint32_t hash) const;
    // Whether name lowered is the slot's name; ascii as for the compare.
    bool Matches(const Slot& slot, QStringView name, bool& ascii) const;
    // Find by the name's full lowering, for names beyond ASCII.
    int FindLowered(QStringView name) const;

    std::array<Slot, kSlots> table{};
    std::array<QString, kEntries> lowerNames; // by player
};

} // namespace quorvel
