#pragma once

#include "PgConnection.h"
#include "history/StandingsRange.h"
#include "history/StandingsRows.h"

#include <QString>

#include <optional>

namespace quorvel {

// The range's bounds as the statements of the league's reads bind them:
// from, before and the limit (NULL: all).
PgValues RangeValues(const GameFilter& filter);

// The league's standings over every host's games, as the history's reads
// give them: most points first, then most wins, then the name in lower
// case; none when a statement failed, with the server's words in why.
std::optional<QList<PlayerStanding>> ReadLeaguePlayers(PgConnection& db, const GameFilter& filter,
                                                       QString& why);
// The range's games, latest first; each game's host is its login.
std::optional<QList<GameSummary>> ReadLeagueGames(PgConnection& db, const GameFilter& filter,
                                                  QString& why);

} // namespace quorvel
