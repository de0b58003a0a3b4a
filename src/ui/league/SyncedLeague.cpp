#include "SyncedLeague.h"

namespace quorvel {

SyncedLeague::SyncedLeague(const QString& historyPath, QObject* parent)
    : LeagueService(parent), sync(historyPath) {
    connect(&sync, &LeagueSync::StateChanged, this, &LeagueService::StateChanged);
    connect(&sync, &LeagueSync::ConnectionTested, this, &LeagueService::ConnectionTested);
    connect(&sync, &LeagueSync::PlayersRead, this, &LeagueService::PlayersRead);
    connect(&sync, &LeagueSync::GamesRead, this, &LeagueService::GamesRead);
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

void SyncedLeague::ReadGames(const GameFilter& filter) {
    sync.ReadGames(filter);
}

} // namespace quorvel
