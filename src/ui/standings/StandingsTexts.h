#pragma once

#include "SortedTable.h"
#include "history/StandingsRows.h"

// The standings as the window's tables show them (and Export CSV writes
// them): headers, then one row per player, game or player of a game.

namespace quorvel {

QStringList PlayerHeaders();
TableRow PlayerRow(const PlayerStanding& player);

QStringList GameHeaders();
TableRow GameRow(const GameSummary& game);

// Place, player, total, then the points of each question.
QStringList GameTableHeaders(const GameDetail& game);
QList<TableRow> GameTableRows(const GameDetail& game);

// "2004-03-02 15:07"
QString StartText(const QDateTime& when);

} // namespace quorvel
