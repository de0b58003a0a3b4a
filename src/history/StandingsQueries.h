#pragma once

#include "StandingsRange.h"
#include "StandingsRows.h"

#include <optional>

namespace quorvel {

class HistoryDatabase;

// The reads behind the standings window; none when a statement failed.

// Every player of the range's games, most points first, then most wins.
[[nodiscard]] std::optional<QList<PlayerStanding>> ReadPlayerStandings(HistoryDatabase& db,
                                                                       const GameFilter& filter);

// The range's games, latest first; only those of one player unless playerId is 0.
[[nodiscard]] std::optional<QList<GameSummary>>
ReadGames(HistoryDatabase& db, const GameFilter& filter, qint64 playerId);

// One game's questions by number, each with its tally and the players'
// points and totals after it.
[[nodiscard]] std::optional<QList<QuestionRecord>> ReadQuestions(HistoryDatabase& db,
                                                                 qint64 gameId);

// One game whole; its summary's id is 0 when there is no such game.
[[nodiscard]] std::optional<GameDetail> ReadGame(HistoryDatabase& db, qint64 gameId);

} // namespace quorvel
