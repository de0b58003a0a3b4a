#pragma once

#include "history/GameRecord.h"

#include <QString>

namespace quorvel {

class PgConnection;

// The whole game in place of what the league had of it, in one
// transaction, as the login of the connection sends it. Empty or the reason.
QString PutLeagueGame(PgConnection& db, const SharedGame& game);

} // namespace quorvel
