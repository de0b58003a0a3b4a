/*
 * Keeps two tables in step: league_outbox holds the games waiting to be sent, with a change count,
 * and league_sent records which league has had which game. An entry read by Waiting goes back to
 * Sent, which deletes it by the count it was read with, so a change made in between keeps the game
 * waiting.
 */
#include "LeagueOutbox.h"

#include "HistoryDatabase.h"

#include <QSqlQuery>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

// A new row starts at 1 and a waiting one goes up by 1, so a game queued twice has one row with
// changes 2.
bool LeagueOutbox::Queue(qint64 game) {
    return db.Run(u"INSERT INTO league_outbox (game_id, changes) VALUES (?, 1)"
                  u" ON CONFLICT (game_id) DO UPDATE SET changes = changes + 1"_s,
                  {game}) != nullptr;
}

std::optional<bool> LeagueOutbox::Imported(qint64 game, bool leagueSet) {
    if (!leagueSet) {
        // A send under way reads the change count, so it leaves the row.
        if (!db.Run(u"DELETE FROM league_sent WHERE game_id = ?"_s, {game}) ||
            !db.Run(u"UPDATE league_outbox SET changes = changes + 1 WHERE game_id = ?"_s, {game}))
            return std::nullopt;
        return false;
    }
    // A game in neither table is not queued here; QueueUnsent can still pick it up.
    const QVariant known = db.Value(u"SELECT EXISTS (SELECT 1 FROM league_sent WHERE game_id = ?)"
                                    u" OR EXISTS (SELECT 1 FROM league_outbox WHERE game_id = ?)"_s,
                                    {game, game});
    if (!known.isValid() || (known.toInt() != 0 && !Queue(game)))
        return std::nullopt;
    return known.toInt() != 0;
}

std::optional<QList<OutboxEntry>> LeagueOutbox::Waiting(int limit) {
    QSqlQuery* rows =
        db.Run(u"SELECT game_id, changes FROM league_outbox ORDER BY game_id LIMIT ?"_s, {limit});
    if (!rows)
        return std::nullopt;
    QList<OutboxEntry> entries;
    while (rows->next())
        entries << OutboxEntry{rows->value(0).toLongLong(), rows->value(1).toLongLong()};
    return entries;
}

std::optional<int> LeagueOutbox::WaitingCount() {
    const QVariant count = db.Value(u"SELECT COUNT(*) FROM league_outbox"_s);
    return count.isValid() ? std::optional<int>(count.toInt()) : std::nullopt;
}

// If an entry was read at 2 and an import has made it 3, the delete matches no row and the game
// stays waiting, though league_sent gets its row.
bool LeagueOutbox::Sent(const OutboxEntry& entry, const QString& league) {
    return db.Run(u"DELETE FROM league_outbox WHERE game_id = ? AND changes = ?"_s,
                  {entry.game, entry.changes}) &&
           db.Run(u"INSERT OR IGNORE INTO league_sent (game_id, league) VALUES (?, ?)"_s,
                  {entry.game, league});
}

// A game already waiting meets the IGNORE and keeps its count.
std::optional<int> LeagueOutbox::QueueUnsent(const QString& league) {
    QSqlQuery* queued =
        db.Run(u"INSERT OR IGNORE INTO league_outbox (game_id, changes)"
               u" SELECT id, 1 FROM games"
               u" WHERE id NOT IN (SELECT game_id FROM league_sent WHERE league = ?)"_s,
               {league});
    return queued ? std::optional<int>(queued->numRowsAffected()) : std::nullopt;
}

} // namespace quorvel
