/*
 * Supplies the factory from which LeagueWorker takes a new server target for each connection.
 */
#include "LeagueServerTarget.h"

namespace quorvel {

LeagueTargets LeagueServerTargets() {
    return [] { return std::make_unique<LeagueServerTarget>(); };
}

} // namespace quorvel
