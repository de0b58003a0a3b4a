/*
 * Turns the host's choice of range into text bounds and a limit for the queries, and converts
 * start times to and from their stored text. Day bounds go through the same format as stored
 * times, because the two are compared as text.
 */
#include "StandingsRange.h"

#include <QDateTime>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr QStringView kStoredFormat = u"yyyy-MM-ddTHH:mm:ss";

// Every stored time sorts between these two.
constexpr QStringView kEarliest = u"";
constexpr QStringView kLatest = u"~";

QString DayStart(QDate day) {
    return StoredTime(day.startOfDay());
}

// The upper bound is excluded, so it is the day after the last: 3 to 5 March ends before 6 March
// 00:00. Days in reverse order are swapped.
GameFilter Days(QDate first, QDate last) {
    if (first > last)
        std::swap(first, last);
    return {DayStart(first), DayStart(last.addDays(1))};
}

} // namespace

GameFilter FilterFor(const StandingsRange& range, QDate today) {
    switch (range.kind) {
    case RangeKind::AllTime:
        break;
    case RangeKind::ThisMonth:
        return Days(QDate(today.year(), today.month(), 1),
                    QDate(today.year(), today.month(), today.daysInMonth()));
    case RangeKind::ThisYear:
        return Days(QDate(today.year(), 1, 1), QDate(today.year(), 12, 31));
    case RangeKind::Dates:
        return Days(range.from, range.to);
    case RangeKind::LastGames:
        // A negative count becomes 0 and takes no games; passed on, -1 would mean all.
        return {kEarliest.toString(), kLatest.toString(), qMax(0, range.lastGames)};
    }
    return {kEarliest.toString(), kLatest.toString()};
}

QString StoredTime(const QDateTime& when) {
    return when.isValid() ? when.toString(kStoredFormat) : QString();
}

QDateTime TimeFromStored(const QString& stored) {
    return QDateTime::fromString(stored, kStoredFormat);
}

} // namespace quorvel
