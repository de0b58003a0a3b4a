#pragma once

#include <QStringList>

namespace quorvel {

class GameHost;
class MainView;

// Posts lines into the room through the game's own posting, each but the
// last followed by the pause of the delay level, as a step of its own:
// busy, with the game buttons held until the last line is out, so that no
// game step can interleave its lines. Refused (false, nothing posted) while
// a game step runs.
bool AnnounceInRoom(GameHost& host, MainView& view, const QStringList& lines);

} // namespace quorvel
