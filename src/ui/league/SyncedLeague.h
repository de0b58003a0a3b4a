#pragma once

#include "LeagueService.h"

namespace quorvel {

// The league through LeagueSync, beside the local history at historyPath.
class SyncedLeague : public LeagueService {
    Q_OBJECT
public:
    explicit SyncedLeague(const QString& historyPath, QObject* parent = nullptr);

    void Configure(const LeagueConnection& connection) override;
    void SendEarlierGames() override;
    void TestConnection(const LeagueConnection& connection) override;
    void ReadPlayers(const GameFilter& filter) override;
    void ReadGames(const GameFilter& filter) override;

private:
    LeagueSync sync;
};

} // namespace quorvel
