/*
 * Switches the history's outbox on and off as the sender starts and stops sending.
 */
#include "HistorySharing.h"

#include "LeagueSync.h"
#include "history/History.h"

namespace quorvel {
namespace {

void Follow(History& history, LeagueSync& sync, bool sending) {
    if (sending)
        history.ShareWithLeague([&sync] { sync.OutboxWritten(); });
    else
        history.StopSharingWithLeague();
}

} // namespace

void ShareHistoryWithLeague(History& history, LeagueSync& sync) {
    // SendingChanged tells only of changes, so the present state is applied first.
    Follow(history, sync, sync.Sending());
    // With the sender as context, the connection ends with it.
    QObject::connect(&sync, &LeagueSync::SendingChanged, &sync,
                     [&history, &sync](bool sending) { Follow(history, sync, sending); });
}

} // namespace quorvel
