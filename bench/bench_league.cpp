// The league's reads for a league of 20 hosts and 100,000 games of 40
// players, in a PostgreSQL cluster of the benchmark's own (pg_virtualenv).
#include "Timing.h"

#include "league/LeagueGames.h"
#include "support/PgCluster.h"

#include "league/LeagueKeeper.h"
#include "league/LeagueSchema.h"
#include "league/LeagueServer.h"

#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using namespace quorvel;
using bench::Median;
using bench::Milliseconds;

namespace {

constexpr int kHosts = 20;
constexpr int kGames = 100000;
constexpr int kSeats = 40;
constexpr int kPool = 2000; // players, each in 800 games
constexpr int kBatch = 10000;
constexpr int kRuns = 7;
constexpr double kReadTarget = 100.0;
// The whole send, from the local commit to the server's, has 20 ms; the
// server's part alone must fit in it.
constexpr double kSendTarget = 20.0;

// Player `seat` of game g: the 40 of a game are apart (50 s mod 2000
// differ for s in 1..40); the totals fall with the seat, in halves.
QString PlayerOf(const QString& seat) {
    return u"((g * 37 + "_s + seat + u" * 50) % "_s + QString::number(kPool) + u')';
}

QString TotalOf(const QString& seat) {
    return u"((41 - "_s + seat + u") + (g % 7) * 0.5)"_s;
}

// The summary of the game's top three, as PutGame writes it.
QString WinnersOf() {
    QStringList rows;
    for (int place = 1; place <= 3; ++place) {
        const QString seat = QString::number(place);
        rows << u"'"_s + seat + u"\tPlayer ' || "_s + PlayerOf(seat) + u" || E'\\t' || "_s +
                    TotalOf(seat) + u" || E'\\t\\t\\n'"_s;
    }
    return u"E"_s + rows.join(u" || E"_s);
}

// Every game and its final table made by the server itself, in batches:
// the games' rows with their summaries, then the players' rows, whose
// trigger keeps the totals as a host's sends would.
QString LoadBatch(PgConnection& db, int first, int last) {
    const QString range = u" FROM generate_series("_s + QString::number(first) + u", "_s +
                          QString::number(last) + u") g"_s;
    const QString login = u"'host_' || (g % "_s + QString::number(kHosts) + u" + 1)"_s;
    const QString games =
        u"INSERT INTO league.games (id, login, start_line, question_file, host, started_at,"
        u" finished, players, questions, winners, raffles) SELECT g, "_s +
        login +
        u", 'game ' || g, 'Evening.txt', 'Quizzer',"
        u" to_char(timestamp '2016-01-01' + g * interval '45 minutes',"
        u" 'YYYY-MM-DD\"T\"HH24:MI:SS'), true, "_s +
        QString::number(kSeats) + u", 30, "_s + WinnersOf() + u", E'Player 7\\ta pen\\t\\n'"_s +
        range;
    const QString players =
        u"INSERT INTO league.game_players (game_id, login, seat, name, name_key, total, place)"
        u" SELECT g, "_s +
        login + u", s, 'Player ' || "_s + PlayerOf(u"s"_s) + u", 'player ' || "_s +
        PlayerOf(u"s"_s) + u", "_s + TotalOf(u"s"_s) + u", s"_s + range +
        u", generate_series(1, "_s + QString::number(kSeats) + u") s"_s;
    for (const QString& sql : {games, players}) {
        if (const PgRows done = db.Run(sql); !done)
            return done.failure;
    }
    return {};
}

bool Report(const char* what, double value, double target) {
    const bool met = value <= target;
    std::printf("%-40s %9.2f ms  (target <= %.0f) %s\n", what, value, target,
                met ? "ok" : "MISSED");
    return met;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (!qEnvironmentVariableIsSet(pgtest::kInCluster))
        return pgtest::RunInCluster(app.arguments());
    const QString database = pgtest::NewDatabase();
    PgConnection admin;
    if (const QString why = pgtest::ConnectAdmin(admin, database); !why.isEmpty()) {
        std::printf("%s\n", qPrintable(why));
        return 2;
    }
    if (const QString why = InitLeague(admin, LatestLeagueVersion()).failure; !why.isEmpty()) {
        std::printf("init: %s\n", qPrintable(why));
        return 2;
    }
    for (int host = 1; host <= kHosts; ++host) {
        if (const QString why = AddHost(admin, u"host_%1"_s.arg(host), u"bench"_s);
            !why.isEmpty()) {
            std::printf("add-host: %s\n", qPrintable(why));
            return 2;
        }
    }
    QString failed;
    const double loadMs = Milliseconds([&] {
        for (int first = 1; first <= kGames && failed.isEmpty(); first += kBatch)
            failed = LoadBatch(admin, first, first + kBatch - 1);
        // The games took their ids from the batches: the next is after them.
        if (failed.isEmpty())
            failed = admin
                         .Run(u"SELECT setval(pg_get_serial_sequence('league.games', 'id'),"
                              u" max(id)) FROM league.games"_s)
                         .failure;
        if (failed.isEmpty())
            failed = admin.Run(u"VACUUM ANALYZE"_s).failure;
    });
    if (!failed.isEmpty()) {
        std::printf("load: %s\n", qPrintable(failed));
        return 2;
    }
    std::printf("%d hosts, %d games of %d players loaded in %.1f s\n", kHosts, kGames, kSeats,
                loadMs / 1000.0);

    LeagueServer host;
    if (const QString why = host.Open(pgtest::HostLogin(database, u"host_1"_s, u"bench"_s));
        !why.isEmpty()) {
        std::printf("open: %s\n", qPrintable(why));
        return 2;
    }
    const GameFilter allTime = FilterFor({}, {});
    QList<double> players;
    QList<double> games;
    bool whole = true;
    for (int run = 0; run < kRuns; ++run) {
        HistoryRead<QList<PlayerStanding>> standings;
        HistoryRead<QList<GameSummary>> summaries;
        players << Milliseconds([&] { standings = host.Players(allTime); });
        games << Milliseconds([&] { summaries = host.Games(allTime); });
        whole = whole && standings && standings->size() == kPool &&
                standings->first().games == kGames * kSeats / kPool && summaries &&
                summaries->size() == kGames && summaries->first().winners.size() == 3 &&
                summaries->first().raffles.size() == 1;
    }
    if (!whole)
        std::printf("the league's reads did not give every player and game\n");
    bool allMet = whole;
    allMet &= Report("Players, All Time (median)", Median(players), kReadTarget);
    allMet &= Report("Games, All Time (median)", Median(games), kReadTarget);

    // A Count Down's send at the end of an evening: the whole game of 40
    // players and 30 questions replaced, into the league of 100,000.
    QList<leaguetest::Totals> rounds;
    for (int question = 1; question <= 30; ++question) {
        leaguetest::Totals totals;
        for (int seat = 1; seat <= kSeats; ++seat)
            totals << std::pair(u"Player %1"_s.arg(seat * 17), double(question * (41 - seat)));
        rounds << totals;
    }
    const SharedGame evening =
        leaguetest::GameOf(u"tonight"_s, QDateTime(QDate(2027, 1, 2), QTime(20, 0)), rounds);
    QList<double> sends;
    QString refused;
    for (int run = 0; run < kRuns; ++run)
        sends << Milliseconds([&] { refused += host.PutGame(evening); });
    if (!refused.isEmpty())
        std::printf("the evening's game was refused: %s\n", qPrintable(refused));
    allMet &= refused.isEmpty();
    allMet &= Report("PutGame of a Count Down (median)", Median(sends), kSendTarget);
    std::printf("%s\n", allMet ? "all targets met" : "TARGETS MISSED");
    return allMet ? 0 : 1;
}
