#pragma once

#include "files/LeagueSettings.h"

#include <QString>

namespace quorvel {

// What one connection to the league server needs.
struct LeagueConnection {
    LeagueSettings settings;
    QString password;
};

} // namespace quorvel
