#pragma once

#include "PgConnection.h"
#include "history/StandingsRows.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace quorvel {

// A statement of games' summaries as SummaryReader reads them; `rest` is
// its WHERE and ORDER BY.
QString SummariesWhere(const QString& rest);

// Start times in local time, made fast: a QDateTime in local time asks the
// C library for the zone each time, which without TZ set reads the zone's
// file again (1.5 us a game here, a hundred thousand games 150 ms). A day
// far from a change of the clock has one offset from UTC, asked for once of
// the system's zone as Qt keeps it (a third of a microsecond, where the C
// library's took 3 us); its times carry that offset and show the same wall
// time. A day near a change is left to the C library.
class LocalTimes {
public:
    QDateTime At(QByteArrayView stored);

private:
    std::optional<int> OffsetOf(QDate day);
    std::optional<int> ZoneOffsetOf(QDate day) const;
    static std::optional<int> CLibraryOffsetOf(QDate day);

    const QTimeZone zone = QTimeZone::systemTimeZone();
    QHash<QDate, std::optional<int>> offsets;
    QDate lastDay; // the games come in order: most are on the day before
    std::optional<int> lastOffset;
};

// Texts that many games repeat (hosts, question files, the winners' names)
// made once and shared by the games, which then take less to make and to
// let go of.
class SharedTexts {
public:
    QString Of(QByteArrayView bytes);

private:
    QHash<QByteArray, QString> texts;
};

// Games' summaries from the rows of kSummaries, one read's worth.
class SummaryReader {
public:
    GameSummary Of(const PgRows& rows, int row);

private:
    LocalTimes times;
    SharedTexts texts;
};

} // namespace quorvel
