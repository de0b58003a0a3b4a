#pragma once

#include <QString>

namespace quorvel {

// What the room gets of a line or a target: a chat client shows each line
// break as a line of its own, so a player's name or answer holding one would
// put words in the host's mouth. Every character below U+0020 but the tab
// becomes a space.
QString PostedText(QString text);

} // namespace quorvel
