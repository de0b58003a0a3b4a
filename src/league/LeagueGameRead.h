#pragma once

#include "history/StandingsRange.h"
#include "history/StandingsRows.h"

#include <QString>

#include <optional>

namespace quorvel {

class PgConnection;

// One league game whole, read on one snapshot: its summary (the host its
// login), every question with its tally and the players' points and totals
// after it, and the final table by place. Its summary's id is 0 when the
// league has no such game; none when a statement failed, with the server's
// words in why.
std::optional<GameDetail> ReadLeagueGame(PgConnection& db, qint64 gameId, QString& why);

// The range's games that one player of the league's standings (his
// PlayerStanding.playerId there) played in, latest first.
std::optional<QList<GameSummary>> ReadLeaguePlayerGames(PgConnection& db, const GameFilter& filter,
                                                        qint64 playerId, QString& why);

} // namespace quorvel
