#pragma once

#include "history/GameRecord.h"

// The history's records of the game as the game state holds it, and of a
// game as its log holds it.

namespace quorvel {

struct GameState;
struct GameLogContent;

// The question being closed: the tally in lower case and the players in
// their new order, as the log has just written them.
QuestionRecord ClosedQuestion(const GameState& state);
QList<PlayerLine> PlayerTable(const GameState& state);
QList<PlaceRecord> AwardedPlaces(const GameState& state, int places);
QList<RaffleRecord> RaffleWinners(const GameState& state);

GameKey KeyOf(const GameLogContent& log);
// startedAt stands where the log's start line names no time that can be read.
GameRecord RecordOf(const GameLogContent& log, const QDateTime& startedAt);

} // namespace quorvel
