#pragma once

#include <QStringList>

namespace room {

// Names for count simulated players, of several shapes: short, long, with
// spaces, digits, punctuation and a letter beyond ASCII.
QStringList BotNames(int count);

} // namespace room
