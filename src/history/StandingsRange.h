#pragma once

#include <QDate>
#include <QString>

namespace quorvel {

enum class RangeKind { AllTime, ThisMonth, ThisYear, Dates, LastGames };

// The games that the standings add up, as the host picks them.
struct StandingsRange {
    RangeKind kind = RangeKind::AllTime;
    QDate from; // Dates: both days included
    QDate to;
    int lastGames = 10; // LastGames: the latest so many
};

// The same as the queries take it: games started from `from` on and before
// `before` (start times as stored), the latest `limit` of them (-1: all).
struct GameFilter {
    QString from;
    QString before;
    int limit = -1;
};

GameFilter FilterFor(const StandingsRange& range, QDate today);

// How a start time is stored: local time, so that it sorts as text.
QString StoredTime(const QDateTime& when);
QDateTime TimeFromStored(const QString& stored);

} // namespace quorvel
