#pragma once

#include "LeagueState.h"
#include "LeagueTarget.h"
#include "RetryPause.h"
#include "history/HistoryRead.h"
#include "history/StandingsRange.h"
#include "history/StandingsRows.h"
#include "league/LeagueConnection.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QThread;

namespace quorvel {

class LeagueWorker;

// What the sender is made of; tests hand in their own.
struct LeagueSyncOptions {
    LeagueTargets targets = LeagueServerTargets();
    RetryPause pause = GrowingPause;
    // How long closing waits for a send under way before leaving it cut.
    std::chrono::milliseconds stopGrace{250};
};

// The host's side of the league: the games of the local history's outbox
// sent to the league server off the game's event loop, retried with a
// growing pause, and the league's standings read the same way. Nothing here
// makes the caller wait: every answer comes back as a signal.
class LeagueSync : public QObject {
    Q_OBJECT
public:
    explicit LeagueSync(QString historyPath, QObject* parent = nullptr);
    LeagueSync(QString historyPath, LeagueSyncOptions options, QObject* parent = nullptr);
    ~LeagueSync() override;

    // Starts sending with these (or stops, when the settings are not set).
    void Configure(const LeagueConnection& connection);
    // Every game of the local history that the league has not had, once.
    void SendEarlierGames();
    void TestConnection(const LeagueConnection& connection);
    void ReadPlayers(const GameFilter& filter);
    // Every player's games, or those of one (playerId not 0): GamesRead.
    void ReadGames(const GameFilter& filter, qint64 playerId = 0);
    // One game's course: GameRead.
    void ReadGame(qint64 gameId);
    LeagueState State() const;
    bool Sending() const { return sending; }
    // The local history committed a game's outbox row.
    void OutboxWritten();

signals:
    void StateChanged(const quorvel::LeagueState& state);
    // Empty reason: the server answered and the login was taken.
    void ConnectionTested(const QString& reason);
    void PlayersRead(const quorvel::HistoryRead<QList<quorvel::PlayerStanding>>& players);
    void GamesRead(const quorvel::HistoryRead<QList<quorvel::GameSummary>>& games);
    void GameRead(qint64 gameId, const quorvel::HistoryRead<quorvel::GameDetail>& game);
    // Whether the games go to the league, which the local history's outbox follows.
    void SendingChanged(bool sending);

private:
    template <typename Work> void OnWorker(Work work);
    void Reported(const LeagueState& reported);

    std::unique_ptr<QThread> thread;
    LeagueWorker* worker; // lives on the thread, which ends it
    std::chrono::milliseconds stopGrace;
    LeagueState state;
    bool sending = false;
};

} // namespace quorvel
