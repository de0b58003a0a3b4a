/*
 * Carries the league calls of the windows to a LeagueSync opened on the local history's path, and
 * passes its signals on unchanged as its own. The history is tied to that LeagueSync for as long
 * as this object lives.
 */
#include "SyncedLeague.h"

#include "history/History.h"
#include "leaguesync/HistorySharing.h"

namespace quorvel {

SyncedLeague::SyncedLeague(History& localHistory, QObject* parent)
    : LeagueService(parent), history(localHistory), sync(localHistory.Path()) {
    ShareHistoryWithLeague(history, sync);
    connect(&sync, &LeagueSync::StateChanged, this, &LeagueService::StateChanged);
    connect(&sync, &LeagueSync::ConnectionTested, this, &LeagueService::ConnectionTested);
    connect(&sync, &LeagueSync::PlayersRead, this, &LeagueService::PlayersRead);
    connect(&sync, &LeagueSync::GamesRead, this, &LeagueService::GamesRead);
    connect(&sync, &LeagueSync::GameRead, this, &LeagueService::GameRead);
}

// The history's later updates tell no one.
SyncedLeague::~SyncedLeague() {
    // The sync member is destroyed only after this body has run, so the history lets go of it
    // while it still exists.
    history.StopSharingWithLeague();
}

void SyncedLeague::Configure(const LeagueConnection& connection) {
    sync.Configure(connection);
}

void SyncedLeague::SendEarlierGames() {
    sync.SendEarlierGames();
}

void SyncedLeague::TestConnection(const LeagueConnection& connection) {
    sync.TestConnection(connection);
}

void SyncedLeague::ReadPlayers(const GameFilter& filter) {
    sync.ReadPlayers(filter);
}

void SyncedLeague::ReadGames(const GameFilter& filter, qint64 playerId) {
    sync.ReadGames(filter, playerId);
}

void SyncedLeague::ReadGame(qint64 gameId) {
    sync.ReadGame(gameId);
}

} // namespace quorvel
