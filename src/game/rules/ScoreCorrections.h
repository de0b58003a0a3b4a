#pragma once

#include <QString>
#include <QStringList>

// The host's corrections between and during questions, on the player table.

namespace quorvel {

struct GameState;
struct PlayerEntry;

// Lifts the player by a tenth of a point, the sum formed in double precision
// and stored in single precision; returns the room line "<name> - score
// increased from <old> to <new>".
QString AddTenth(PlayerEntry& player);

// The first player whose name is exactly this one; 0 when none is.
int FindPlayerNamed(const GameState& state, const QString& name);

// Stores the player's answer as removed (50 at most per question; past
// that the 50th stands for it), then empties that answer for every player
// who gave the same answer as the tally counts it and marks them told. Returns the
// names that are to be sent the removal notice, in table order.
QStringList RemoveAnswer(GameState& state, int player);

// Takes the player out of the table; the later ones move up one place.
void DeletePlayer(GameState& state, int player);

} // namespace quorvel
