#pragma once

#include "history/GameRecord.h"
#include "history/HistoryRead.h"
#include "history/StandingsRange.h"
#include "history/StandingsRows.h"
#include "league/LeagueConnection.h"

#include <QString>

#include <functional>
#include <memory>

namespace quorvel {

// The league server as the sender reaches it: one connection, made, used
// and ended on the sender's thread only.
class LeagueTarget {
public:
    virtual ~LeagueTarget() = default;

    // Empty, or the reason it could not connect.
    virtual QString Open(const LeagueConnection& connection) = 0;
    // The whole game, keyed by the login and the game's key, so that a
    // repeated send never adds it twice; empty or the reason.
    virtual QString PutGame(const SharedGame& game) = 0;
    virtual HistoryRead<QList<PlayerStanding>> Players(const GameFilter& filter) = 0;
    virtual HistoryRead<QList<GameSummary>> Games(const GameFilter& filter) = 0;
    // The range's games of one player, known by his playerId in Players().
    virtual HistoryRead<QList<GameSummary>> PlayerGames(const GameFilter& filter,
                                                        qint64 playerId) = 0;
    virtual HistoryRead<GameDetail> Game(qint64 gameId) = 0;
    // After a failure: whether the server answered it (a refusal, such as a
    // wrong password) rather than not being reached.
    virtual bool Answered() const = 0;
};

// Makes a new target; called on the sender's thread.
using LeagueTargets = std::function<std::unique_ptr<LeagueTarget>()>;

// The real league server's targets.
LeagueTargets LeagueServerTargets();

} // namespace quorvel
