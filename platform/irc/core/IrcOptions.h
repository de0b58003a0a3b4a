#pragma once

#include "IrcLogin.h"
#include "IrcTimings.h"

#include <QString>

namespace irc {

// One run of the bridge.
struct IrcOptions {
    IrcLogin login;
    IrcTimings timings;
    QString socketName;
    QString transcriptPath;
    int maxTextMb = 16;
    // The window tells a refusal in a box too.
    bool refusalBox = true;
};

} // namespace irc
