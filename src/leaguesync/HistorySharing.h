#pragma once

namespace quorvel {

class History;
class LeagueSync;

// The local history's outbox follows the league: rows are written while the
// games are sent, and each commit that wrote one tells the sender. The
// history outlives the sender.
void ShareHistoryWithLeague(History& history, LeagueSync& sync);

} // namespace quorvel
