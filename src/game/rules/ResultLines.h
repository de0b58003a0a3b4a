#pragma once

#include <QStringList>

namespace quorvel {

struct GameState;

// The result of a closed question as the room hears it, one pause after
// each line: the received answers with their counts, "+o+o+o+" and the
// winners' line, or "No answers were received.". The tally entries are
// turned into proper case on the way and keep that form.
QStringList ResultLines(GameState& state);

} // namespace quorvel
