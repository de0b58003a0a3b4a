#pragma once

#include "files/LeagueSettings.h"

#include <QString>

namespace quorvel {

// What one connection to the league server needs.
struct LeagueConnection {
    LeagueSettings settings;
    QString password;
};

// Where scripts (and quorvel-league add-host) give a host's password.
inline constexpr char kLeaguePasswordVariable[] = "QUORVEL_LEAGUE_PASSWORD";

} // namespace quorvel
