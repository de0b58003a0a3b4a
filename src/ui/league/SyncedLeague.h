#pragma once

#include "LeagueService.h"

namespace quorvel {

class History;

// The league through LeagueSync, beside the local history, whose outbox
// follows it. The history outlives it.
class SyncedLeague : public LeagueService {
    Q_OBJECT
public:
    explicit SyncedLeague(History& history, QObject* parent = nullptr);
    ~SyncedLeague() override;

    void Configure(const LeagueConnection& connection) override;
    void SendEarlierGames() override;
    void TestConnection(const LeagueConnection& connection) override;
    void ReadPlayers(const GameFilter& filter) override;
    void ReadGames(const GameFilter& filter, qint64 playerId) override;
    void ReadGame(qint64 gameId) override;

private:
    History& history;
    LeagueSync sync;
};

} // namespace quorvel
