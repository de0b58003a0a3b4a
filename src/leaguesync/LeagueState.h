#pragma once

#include <QString>

namespace quorvel {

// The league's state as the status line tells it.
struct LeagueState {
    enum class Kind { Off, Sent, Waiting, Refused, Unreachable };
    Kind kind = Kind::Off;
    int waiting = 0; // games in the outbox
    QString reason;  // the server's, when refused or unreachable

    friend bool operator==(const LeagueState&, const LeagueState&) = default;
};

} // namespace quorvel
