#pragma once

#include "leaguesync/LeagueSync.h"

#include <QString>

namespace quorvel {

// The status line's words for the league: "League: sent", "League: 3 waiting",
// "League: refused (the server's reason)"; empty while no league is set.
QString LeagueStateText(const LeagueState& state);

} // namespace quorvel
