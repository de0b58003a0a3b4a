#pragma once

#include <QString>
#include <QtGlobal>

namespace quorvel {

// Where an announcement goes: lines to the room, paced by the pause of the
// main window. The game host implements it; tests record it.
class RoomPoster {
public:
    virtual ~RoomPoster() = default;
    // A line in the room (mode 0, no target).
    virtual void Post(const QString& line) = 0;
    // Pacing in delay units of two 333 ms ticks; events are delivered meanwhile.
    virtual void Pause(qint16 units) = 0;
};

} // namespace quorvel
