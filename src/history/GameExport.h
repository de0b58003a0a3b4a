#pragma once

#include "GameRecord.h"

#include <optional>

namespace quorvel {

class HistoryDatabase;

// One game of the history whole, as a league takes it; none when a
// statement failed or there is no such game. The history keeps no answer
// or points in the final table, so its lines carry the name and the total.
// Read it within one snapshot (HistoryDatabase::Read) when another
// connection may write meanwhile.
[[nodiscard]] std::optional<SharedGame> ReadSharedGame(HistoryDatabase& db, qint64 gameId);

} // namespace quorvel
