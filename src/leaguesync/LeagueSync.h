#pragma once

#include "history/HistoryRead.h"
#include "history/StandingsRange.h"
#include "history/StandingsRows.h"
#include "league/LeagueConnection.h"

#include <QObject>
#include <QString>

namespace quorvel {

// The league's state as the status line tells it.
struct LeagueState {
    enum class Kind { Off, Sent, Waiting, Refused, Unreachable };
    Kind kind = Kind::Off;
    int waiting = 0; // games in the outbox
    QString reason;  // the server's, when refused or unreachable
};

// The host's side of the league: the games of the local history's outbox
// sent to the league server off the game's event loop, retried with a
// growing pause, and the league's standings read the same way. Nothing here
// makes the caller wait: every answer comes back as a signal.
class LeagueSync : public QObject {
    Q_OBJECT
public:
    explicit LeagueSync(QString historyPath, QObject* parent = nullptr);
    ~LeagueSync() override;

    // Starts sending with these (or stops, when the settings are not set).
    void Configure(const LeagueConnection& connection);
    // Every game of the local history that the league has not had, once.
    void SendEarlierGames();
    void TestConnection(const LeagueConnection& connection);
    void ReadPlayers(const GameFilter& filter);
    void ReadGames(const GameFilter& filter);
    LeagueState State() const;

signals:
    void StateChanged(const quorvel::LeagueState& state);
    // Empty reason: the server answered and the login was taken.
    void ConnectionTested(const QString& reason);
    void PlayersRead(const quorvel::HistoryRead<QList<quorvel::PlayerStanding>>& players);
    void GamesRead(const quorvel::HistoryRead<QList<quorvel::GameSummary>>& games);
};

} // namespace quorvel
