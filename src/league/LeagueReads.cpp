#include "LeagueReads.h"

#include "PgConnection.h"
#include "SummaryText.h"

#include <QHash>
#include <QTimeZone>

#include <charconv>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

bool IsAllTime(const GameFilter& filter) {
    const GameFilter all = FilterFor({}, {});
    return filter.limit < 0 && filter.from <= all.from && filter.before >= all.before;
}

// The range's games; binds from, before and limit (NULL: all).
const QString kRangeGames =
    u"SELECT id FROM league.games WHERE started_at >= $1 AND started_at < $2"
    u" ORDER BY started_at DESC, id DESC LIMIT $3"_s;

PgValues RangeValues(const GameFilter& filter) {
    return {filter.from, filter.before,
            filter.limit < 0 ? std::nullopt : std::optional(QString::number(filter.limit))};
}

// All time reads the totals the server keeps; any other range adds the
// rows of its games up the same way.
const QString kAllTimePlayers = u"SELECT id, name, games, wins, top_three, points::float8, best"
                                u" FROM league.player_totals WHERE games > 0"
                                u" ORDER BY points DESC, wins DESC, name_key"_s;

const QString kRangePlayers =
    u"SELECT t.id, t.name, count(*), count(*) FILTER (WHERE gp.place = 1),"
    u" count(*) FILTER (WHERE gp.place <= 3), sum(gp.total::numeric)::float8, max(gp.total)"
    u" FROM league.game_players gp JOIN league.player_totals t ON t.name_key = gp.name_key"
    u" WHERE gp.game_id IN ("_s +
    kRangeGames + u") GROUP BY t.id ORDER BY sum(gp.total::numeric) DESC, 4 DESC, t.name_key"_s;

const QString kGames =
    u"SELECT id, started_at, question_file, login, finished, players, questions, winners,"
    u" raffles FROM league.games WHERE id IN ("_s +
    kRangeGames + u") ORDER BY started_at DESC, id DESC"_s;

const QString kAllGames =
    u"SELECT id, started_at, question_file, login, finished, players, questions, winners,"
    u" raffles FROM league.games ORDER BY started_at DESC, id DESC"_s;

// Start times in local time, made fast: a QDateTime in local time asks the
// C library for the zone each time, which without TZ set reads the zone's
// file again (1.5 us a game here, a hundred thousand games 150 ms). A day
// far from a change of the clock has one offset from UTC, asked for once of
// the system's zone as Qt keeps it (a third of a microsecond, where the C
// library's took 3 us); its times carry that offset and show the same wall
// time. A day near a change is left to the C library.
class LocalTimes {
public:
    QDateTime At(QByteArrayView stored) {
        if (stored.size() != kStoredLength)
            return TimeFromStored(QString::fromUtf8(stored));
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

private:
    static constexpr qsizetype kStoredLength = 19; // yyyy-MM-ddTHH:mm:ss
    // Wider than any zone's offset from UTC, so that the day's wall times
    // lie between the two instants whatever the offset.
    static constexpr qint64 kBeyondAnyOffset = 15 * 3600;

    std::optional<int> OffsetOf(QDate day) {
        if (day == lastDay)
            return lastOffset;
        lastDay = day;
        if (const auto known = offsets.constFind(day); known != offsets.cend())
            return lastOffset = *known;
        lastOffset = ZoneOffsetOf(day);
        offsets.insert(day, lastOffset);
        return lastOffset;
    }

    std::optional<int> ZoneOffsetOf(QDate day) const {
        if (!zone.isValid())
            return CLibraryOffsetOf(day);
        const QDateTime midnight(day, QTime(0, 0), Qt::UTC);
        const int before = zone.offsetFromUtc(midnight.addSecs(-kBeyondAnyOffset));
        const int after = zone.offsetFromUtc(midnight.addSecs(24 * 3600 + kBeyondAnyOffset));
        return before == after ? std::optional(before) : std::optional<int>();
    }

    static std::optional<int> CLibraryOffsetOf(QDate day) {
        const int start = QDateTime(day, QTime(0, 0)).offsetFromUtc();
        const int end = QDateTime(day, QTime(23, 59, 59)).offsetFromUtc();
        return start == end ? std::optional(start) : std::optional<int>();
    }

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
    QString Of(QByteArrayView bytes) {
        if (bytes.isEmpty()) // most prizes
            return {};
        const QByteArray key = QByteArray::fromRawData(bytes.data(), bytes.size());
        if (const auto known = texts.constFind(key); known != texts.cend())
            return *known;
        const QString text = QString::fromUtf8(bytes);
        texts.insert(bytes.toByteArray(), text);
        return text;
    }

private:
    QHash<QByteArray, QString> texts;
};

// A number as the server or ExactNumber wrote it, read without the
// locale's checks of QByteArrayView's (the same value: both round exactly);
// 0 for anything else.
template <typename Number> Number NumberOf(QByteArrayView text) {
    Number value{};
    std::from_chars(text.begin(), text.end(), value);
    return value;
}

struct SummaryReader {
    LocalTimes times;
    SharedTexts texts;

    GameSummary Of(const PgRows& rows, int row) {
        GameSummary game;
        game.id = rows.Number(row, 0);
        game.startedAt = times.At(rows.Bytes(row, 1));
        game.questionFile = texts.Of(rows.Bytes(row, 2));
        game.host = texts.Of(rows.Bytes(row, 3));
        game.finished = rows.Bytes(row, 4) == "t";
        game.players = int(rows.Number(row, 5));
        game.questions = int(rows.Number(row, 6));
        game.winners.reserve(3);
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
};

} // namespace

std::optional<QList<PlayerStanding>> ReadLeaguePlayers(PgConnection& db, const GameFilter& filter,
                                                       QString& why) {
    const PgRows rows =
        IsAllTime(filter) ? db.Run(kAllTimePlayers) : db.Run(kRangePlayers, RangeValues(filter));
    if (!rows) {
        why = rows.failure;
        return std::nullopt;
    }
    QList<PlayerStanding> standings;
    standings.reserve(rows.Count());
    for (int row = 0; row < rows.Count(); ++row)
        standings << PlayerStanding{rows.Number(row, 0),      rows.Text(row, 1),
                                    int(rows.Number(row, 2)), int(rows.Number(row, 3)),
                                    int(rows.Number(row, 4)), rows.Real(row, 5),
                                    rows.Real(row, 6)};
    return standings;
}

std::optional<QList<GameSummary>> ReadLeagueGames(PgConnection& db, const GameFilter& filter,
                                                  QString& why) {
    QList<GameSummary> games;
    SummaryReader reader;
    // The summaries are made while the later rows still arrive.
    const auto each = [&](const PgRows& rows, int row) { games << reader.Of(rows, row); };
    const PgRows outcome = IsAllTime(filter) ? db.RunEachRow(kAllGames, {}, each)
                                             : db.RunEachRow(kGames, RangeValues(filter), each);
    if (!outcome) {
        why = outcome.failure;
        return std::nullopt;
    }
    return games;
}

} // namespace quorvel
