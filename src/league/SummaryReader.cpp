/*
 * Turns the rows of a games query into GameSummary values. SummariesWhere builds the statement,
 * and SummaryReader::Of reads its columns by index, so the order of the selected columns and those
 * indexes must change together. On the way, start times pass through a cache of offsets by day,
 * and repeated texts through a hash that hands out shared strings. The winners and raffles arrive
 * as one text column each and are split by ForEachRow. Both caches belong to the reader and grow
 * for as long as it is used.
 */
#include "SummaryReader.h"

#include "SummaryText.h"
#include "history/StandingsRange.h"

#include <charconv>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr qsizetype kStoredLength = 19; // yyyy-MM-ddTHH:mm:ss
// Wider than any zone's offset from UTC, so that the day's wall times lie
// between the two instants whatever the offset.
constexpr qint64 kBeyondAnyOffset = 15 * 3600;

// A number as the server or ExactNumber wrote it, read without the
// locale's checks of QByteArrayView's (the same value: both round exactly);
// 0 for anything else.
template <typename Number> Number NumberOf(QByteArrayView text) {
    // from_chars leaves the value untouched when it fails, so the zero set here is what malformed
    // or out-of-range text gives.
    Number value{};
    std::from_chars(text.begin(), text.end(), value);
    return value;
}

} // namespace

// `rest` is put straight after the table name, so it has to begin with a space. The columns count
// from 0 (id) to 8 (raffles).
QString SummariesWhere(const QString& rest) {
    return u"SELECT id, started_at, question_file, login, finished, players, questions, winners,"
           u" raffles FROM league.games"_s +
           rest;
}

QDateTime LocalTimes::At(QByteArrayView stored) {
    if (stored.size() != kStoredLength)
        return TimeFromStored(QString::fromUtf8(stored));
    // Reads digits by position and relies on the fixed layout: in 2024-03-09T20:15:00, part(5, 2)
    // goes from 0 to 3 and gives March.
    const auto part = [&](int from, int length) {
        int value = 0;
        for (int at = from; at < from + length; ++at)
            value = value * 10 + (stored[at] - '0');
        return value;
    };
    const QDate day(part(0, 4), part(5, 2), part(8, 2));
    const QTime time(part(11, 2), part(14, 2), part(17, 2));
    const std::optional<int> offset = OffsetOf(day);
    return offset ? QDateTime(day, time, Qt::OffsetFromUTC, *offset) : QDateTime(day, time);
}

std::optional<int> LocalTimes::OffsetOf(QDate day) {
    if (day == lastDay)
        return lastOffset;
    // Set before the lookups, so that either way out leaves lastDay and lastOffset belonging
    // together. A day without a single offset is remembered too, as an empty optional.
    lastDay = day;
    if (const auto known = offsets.constFind(day); known != offsets.cend())
        return lastOffset = *known;
    lastOffset = ZoneOffsetOf(day);
    offsets.insert(day, lastOffset);
    return lastOffset;
}

std::optional<int> LocalTimes::ZoneOffsetOf(QDate day) const {
    if (!zone.isValid())
        return CLibraryOffsetOf(day);
    // For 10 March the zone is asked at 09:00 UTC on the 9th and 15:00 UTC on the 11th. If the
    // clock goes from +1 to +2 hours in between, the answers are 3600 and 7200, and the day has no
    // single offset.
    const QDateTime midnight(day, QTime(0, 0), Qt::UTC);
    const int before = zone.offsetFromUtc(midnight.addSecs(-kBeyondAnyOffset));
    const int after = zone.offsetFromUtc(midnight.addSecs(24 * 3600 + kBeyondAnyOffset));
    return before == after ? std::optional(before) : std::optional<int>();
}

std::optional<int> LocalTimes::CLibraryOffsetOf(QDate day) {
    const int start = QDateTime(day, QTime(0, 0)).offsetFromUtc();
    const int end = QDateTime(day, QTime(23, 59, 59)).offsetFromUtc();
    return start == end ? std::optional(start) : std::optional<int>();
}

QString SharedTexts::Of(QByteArrayView bytes) {
    if (bytes.isEmpty()) // most prizes
        return {};
    // The key borrows the row's bytes, so a text already known is found without copying them. It
    // must not be stored: the insert below makes a copy of its own.
    const QByteArray key = QByteArray::fromRawData(bytes.data(), bytes.size());
    if (const auto known = texts.constFind(key); known != texts.cend())
        return *known;
    const QString text = QString::fromUtf8(bytes);
    texts.insert(bytes.toByteArray(), text);
    return text;
}

GameSummary SummaryReader::Of(const PgRows& rows, int row) {
    GameSummary game;
    game.id = rows.Number(row, 0);
    game.startedAt = times.At(rows.Bytes(row, 1));
    game.questionFile = texts.Of(rows.Bytes(row, 2));
    game.host = texts.Of(rows.Bytes(row, 3));
    game.finished = rows.Bytes(row, 4) == "t";
    game.players = int(rows.Number(row, 5));
    game.questions = int(rows.Number(row, 6));
    game.winners.reserve(3);
    // The fields are views that last only for this call, so each is turned into a number or a
    // string at once. A row without exactly four fields is skipped whole.
    ForEachRow(rows.Bytes(row, 7), [&](const SummaryFields& place) {
        if (place.size() == 4)
            game.winners << PlaceRecord{int(NumberOf<int>(place[0])), texts.Of(place[1]),
                                        NumberOf<double>(place[2]), texts.Of(place[3])};
    });
    ForEachRow(rows.Bytes(row, 8), [&](const SummaryFields& raffle) {
        if (raffle.size() == 2)
            game.raffles << RaffleRecord{texts.Of(raffle[0]), texts.Of(raffle[1])};
    });
    return game;
}

} // namespace quorvel
