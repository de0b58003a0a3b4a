#pragma once

namespace irc {

// How fast the bridge talks to the server and how it waits on it, in
// milliseconds. Tests shorten them all.
struct IrcTimings {
    // Lines that may go at once, and then one line each lineMs.
    int burst = 5;
    int lineMs = 1000;
    // Lines waiting to go; beyond them a line is refused as busy.
    int queueLines = 100;
    // Lines kept while the host is out of the channel, to go once it is back.
    int heldLines = 200;
    // After a lost connection: the first wait, doubled up to the last.
    int reconnectFirstMs = 1000;
    int reconnectMaxMs = 60000;
    // A server silent this long is asked for a PING; silent as long again,
    // the connection counts as lost.
    int silenceMs = 90000;
};

} // namespace irc
