#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

class HistoryDatabase;

// A game waiting for the league server, as its changes stood when read.
struct OutboxEntry {
    qint64 game = 0;
    qint64 changes = 0;

    friend bool operator==(const OutboxEntry&, const OutboxEntry&) = default;
};

// The league's outbox in the history: the games to be sent, and which games
// each league has had. Each call is a part of the caller's transaction;
// false or none after a failed statement.
class LeagueOutbox {
public:
    explicit LeagueOutbox(HistoryDatabase& database) : db(database) {}

    // The game goes (again) to the league.
    [[nodiscard]] bool Queue(qint64 game);
    // An import changed the game. While the league is set, a game that a
    // league has had or that is waiting goes again (true: queued); while it
    // is not, nothing is queued, and a game that a league had is offered
    // again with the earlier games.
    [[nodiscard]] std::optional<bool> Imported(qint64 game, bool leagueSet);

    // The first games waiting, by id.
    [[nodiscard]] std::optional<QList<OutboxEntry>> Waiting(int limit);
    [[nodiscard]] std::optional<int> WaitingCount();
    // The game went to the league: its entry leaves the outbox unless the
    // game changed after it was read.
    [[nodiscard]] bool Sent(const OutboxEntry& entry, const QString& league);
    // Every game the league has not had and that is not waiting; how many.
    [[nodiscard]] std::optional<int> QueueUnsent(const QString& league);

private:
    HistoryDatabase& db;
};

} // namespace quorvel
