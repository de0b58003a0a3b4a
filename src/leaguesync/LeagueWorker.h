#pragma once

#include "LeagueState.h"
#include "LeagueTarget.h"
#include "RetryPause.h"
#include "history/HistoryDatabase.h"
#include "history/LeagueOutbox.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

namespace quorvel {

// The sender on its own thread, with its own connections: one to the
// history file, one to the league server. It sends the outbox's games one
// at a time, each read whole on one snapshot, and takes a game's entry out
// only when the game did not change during the send. A failure is retried
// after a growing pause. Every call comes queued from LeagueSync and runs
// on the worker's thread; answers go back as signals.
class LeagueWorker : public QObject {
    Q_OBJECT
public:
    LeagueWorker(QString historyPath, LeagueTargets targets, RetryPause pause);
    ~LeagueWorker() override;

    // Sends with this connection when its settings are set; reads with it
    // when it names a server.
    void Configure(const LeagueConnection& connection);
    // The outbox gained a row.
    void Nudge();
    void QueueEarlierGames();
    void TestConnection(const LeagueConnection& connection);
    void ReadPlayers(const GameFilter& filter);
    // Every player's games, or those of one (playerId not 0).
    void ReadGames(const GameFilter& filter, qint64 playerId);
    void ReadGame(qint64 gameId);

signals:
    void StateReported(const quorvel::LeagueState& state);
    void ConnectionTested(const QString& reason);
    void PlayersRead(const quorvel::HistoryRead<QList<quorvel::PlayerStanding>>& players);
    void GamesRead(const quorvel::HistoryRead<QList<quorvel::GameSummary>>& games);
    void GameRead(qint64 gameId, const quorvel::HistoryRead<quorvel::GameDetail>& game);

private:
    void PostStep();
    void Step();
    // The first entry waiting and its game; false after a failed read.
    bool ReadFirst(std::optional<OutboxEntry>& entry, std::optional<SharedGame>& game);
    QString Connect();
    void Disconnect();
    bool OpenHistory();
    void LeagueFailed(const QString& reason);
    void PauseAfterFailure();
    void Report(LeagueState::Kind kind, const QString& reason = {});
    void ReportWaiting();
    void CountWaiting();
    // read(target)'s answer, or why the league could not be asked.
    template <typename Read> auto ReadLeague(Read read);

    QString historyPath;
    LeagueTargets targets;
    RetryPause pause;
    LeagueConnection connection;
    HistoryDatabase history;
    std::unique_ptr<LeagueTarget> target;
    bool opened = false;
    int failures = 0;
    bool stepPosted = false;
    LeagueState state;
    QTimer retry;
};

} // namespace quorvel
