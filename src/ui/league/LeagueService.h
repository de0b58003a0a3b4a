#pragma once

#include "history/HistoryRead.h"
#include "history/StandingsRange.h"
#include "history/StandingsRows.h"
#include "league/LeagueConnection.h"
#include "leaguesync/LeagueSync.h"

#include <QObject>
#include <QString>

namespace quorvel {

// The league as the windows reach it: each call returns at once and its
// answer comes back as a signal. The program puts LeagueSync behind it
// (SyncedLeague); tests answer themselves.
class LeagueService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Sends the games with these, or stops when they are not set.
    virtual void Configure(const LeagueConnection& connection) = 0;
    virtual void SendEarlierGames() = 0;
    virtual void TestConnection(const LeagueConnection& connection) = 0;
    virtual void ReadPlayers(const GameFilter& filter) = 0;
    // Every player's games, or those of one (playerId not 0, as Players gave it).
    virtual void ReadGames(const GameFilter& filter, qint64 playerId) = 0;
    virtual void ReadGame(qint64 gameId) = 0;

signals:
    void StateChanged(const quorvel::LeagueState& state);
    // Empty reason: the server answered and took the login.
    void ConnectionTested(const QString& reason);
    void PlayersRead(const quorvel::HistoryRead<QList<quorvel::PlayerStanding>>& players);
    void GamesRead(const quorvel::HistoryRead<QList<quorvel::GameSummary>>& games);
    void GameRead(qint64 gameId, const quorvel::HistoryRead<quorvel::GameDetail>& game);
};

} // namespace quorvel
