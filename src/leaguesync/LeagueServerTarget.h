/*
 * Forwards each LeagueTarget call unchanged to a LeagueServer that it owns. LeagueWorker sees only
 * the interface and drops the whole target to disconnect, so a later try starts with a new server
 * object.
 */
#pragma once

#include "LeagueTarget.h"
#include "league/LeagueServer.h"

namespace quorvel {

// The league server through its one libpq connection.
class LeagueServerTarget final : public LeagueTarget {
public:
    QString Open(const LeagueConnection& connection) override { return server.Open(connection); }
    QString PutGame(const SharedGame& game) override { return server.PutGame(game); }
    HistoryRead<QList<PlayerStanding>> Players(const GameFilter& filter) override {
        return server.Players(filter);
    }
    HistoryRead<QList<GameSummary>> Games(const GameFilter& filter) override {
        return server.Games(filter);
    }
    HistoryRead<QList<GameSummary>> PlayerGames(const GameFilter& filter,
                                                qint64 playerId) override {
        return server.PlayerGames(filter, playerId);
    }
    HistoryRead<GameDetail> Game(qint64 gameId) override { return server.Game(gameId); }
    // LeagueWorker asks this after a failure and before it drops the target, since the answer goes
    // with it.
    bool Answered() const override { return server.Answered(); }

private:
    LeagueServer server;
};

} // namespace quorvel
