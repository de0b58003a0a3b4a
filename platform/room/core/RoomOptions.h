#pragma once

#include "DelayRange.h"

#include <QString>
#include <QStringList>

namespace room {

// How one run of the room is set up: the room, its players, its misbehaviour.
struct RoomOptions {
    QString hostName = QStringLiteral("Quiz Master");
    int bots = 6;
    quint32 seed = 0;
    bool bexmoor = false;
    DelayRange botDelays;
    // "NAME|room|text" or "NAME|esp|text" (an ESP to the host), said at the start.
    QStringList says;

    int busy = 0;
    int failing = 0;
    int unregisterAfter = -1;
    int cutAfter = -1;
    bool refuseHello = false;
    int lateTextMs = 0;
    bool noText = false;

    bool headless = false;
    QString transcriptPath;
    QString socketName;
};

} // namespace room
