#pragma once

#include "LeagueConnection.h"
#include "history/GameRecord.h"
#include "history/HistoryRead.h"
#include "history/StandingsRange.h"
#include "history/StandingsRows.h"

#include <memory>

namespace quorvel {

class PgConnection;

// The league as one host reaches it: one libpq connection, logged in as the
// host's own role, used from one thread only. Every call waits for the
// server (a connection is given up after a few seconds of silence), so the
// game calls it off its event loop.
class LeagueServer {
public:
    LeagueServer();
    ~LeagueServer();
    LeagueServer(const LeagueServer&) = delete;
    LeagueServer& operator=(const LeagueServer&) = delete;

    // Empty, or the reason (the server's words) it could not connect: TLS
    // checks the server's certificate and name (verify-full) against the CA
    // file; a league whose schema this program does not know is refused.
    QString Open(const LeagueConnection& connection);
    void Close();
    // False once the connection is lost: a failed call was then no refusal
    // of the server's, and may be tried again after a new Open.
    bool Connected() const;
    // After a failed call: whether the server answered it (a wrong password,
    // a league of another version, a statement refused) rather than not
    // being reached.
    bool Answered() const;
    // The host's login as the server knows it (current_user).
    QString Login() const;

    // The whole game in, in place of what the league had of it, in one
    // transaction, keyed by (login, the game's GameKey): repeated sends
    // never add it twice. Empty, or the reason.
    QString PutGame(const SharedGame& game);

    // The league's standings over every host's games, as the history's:
    // players matched by their names in lower case, places shared by equal
    // totals. GameSummary.host is the login of the game's host.
    HistoryRead<QList<PlayerStanding>> Players(const GameFilter& filter);
    HistoryRead<QList<GameSummary>> Games(const GameFilter& filter);
    // The range's games of one player, known by his playerId in Players().
    HistoryRead<QList<GameSummary>> PlayerGames(const GameFilter& filter, qint64 playerId);
    // One game's course and final table; its summary's id is 0 when the
    // league has no such game.
    HistoryRead<GameDetail> Game(qint64 gameId);

private:
    std::unique_ptr<PgConnection> connection;
    bool refusedOpen = false;
};

} // namespace quorvel
