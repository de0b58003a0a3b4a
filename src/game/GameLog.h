#pragma once

#include <QString>

// The game log "quorvel.log": written as the game goes so that an
// interrupted game can be rebuilt. Windows-1252, CR LF; the reader finds
// values by fixed columns. Each write opens the file, writes one whole
// record and closes it, and tells whether that succeeded; the game goes on
// either way.

namespace quorvel {

struct GameState;
class Clock;

// Names this long or longer would push the rest of a player line onto a
// line of its own; they are logged cut to this many characters.
constexpr qsizetype kLoggedNameLength = 39;

// programFolder followed by "quorvel.log".
QString LogFilePath(const QString& programFolder);

// Sets logFilePath, replaces any earlier log by one holding the header:
// welcome line, version line, start time ("3:07pm, Tuesday, March 2, 2004",
// the names in the default locale), questionFilePath, "Host=" and
// hostName, an empty line.
bool WriteLogHeader(GameState& state, const QString& programFolder, const Clock& clock,
                    const QString& creditText);

// The block of the question being closed: its number, text and index, the
// tally, and every player with the first 20 characters of the answer, the
// points and the total.
bool AppendQuestionBlock(const GameState& state);

// The winner and prize of raffle currentRaffle, cut to 30 characters each.
// Fails when currentRaffle names no raffle.
bool AppendRaffleLine(const GameState& state);

} // namespace quorvel
