#pragma once

#include <QString>

// The game log "quorvel.log": written as the game goes so that an
// interrupted game can be rebuilt. Windows-1252, CR LF; the reader finds
// values by fixed columns. Each write opens the file, writes one whole
// record and closes it, and tells whether that succeeded; the game goes on
// either way.

namespace quorvel {

struct GameState;
struct RaffleWinner;
class Clock;

// programFolder followed by "quorvel.log".
QString LogFilePath(const QString& programFolder);

// Sets logFilePath, moves any earlier log into the archive (LogArchive.h)
// and starts the log anew with the header:
// welcome line, version line, start time ("3:07pm, Tuesday, March 2, 2004",
// the names in the default locale), questionFilePath, "Host=" and
// hostName, an empty line.
bool WriteLogHeader(GameState& state, const QString& programFolder, const Clock& clock,
                    const QString& creditText);

// The block of the question being closed: its number, text and index, the
// tally, and every player with the first 20 characters of the answer, the
// points and the total. A name of 40 characters or more is written whole;
// the tab rule then carries the rest of its line onto the next.
bool AppendQuestionBlock(const GameState& state);
QString QuestionBlockText(const GameState& state);

// Raffle currentRaffle with its winner and prize, cut to 30 characters each.
// Fails when currentRaffle names no raffle.
bool AppendRaffleLine(const GameState& state, const RaffleWinner& winner);
QString RaffleLineText(qint16 raffle, const RaffleWinner& winner);

} // namespace quorvel
