/*
 * Sends games to a real PostgreSQL league through LeagueServer and checks what comes back as lists
 * of games, standings, one player's games and one game in full. Qt Test calls init before each
 * test and each data row, so each starts with a fresh, empty league. Host logs a server object in,
 * PutGame sends a whole game, and the results are read through LeagueServer or straight from the
 * tables over `admin`. CheckTotalsMatchTheGames ties the two together by comparing the totals kept
 * per player with the game rows.
 */
#include "LeagueGames.h"
#include "support/PgCluster.h"

#include "league/LeagueKeeper.h"
#include "league/LeagueSchema.h"
#include "league/LeagueServer.h"

#include "history/Places.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <ctime>

#include <thread>

using namespace Qt::Literals::StringLiterals;
using namespace quorvel;
using leaguetest::GameOf;

namespace {

const GameFilter kAllTime = FilterFor({}, {});

// Turns each standing into one line of text, so a single QCOMPARE covers the values and the order,
// and a mismatch can be read in the test's output.
QStringList PlayerLines(const QList<PlayerStanding>& players) {
    QStringList lines;
    for (const PlayerStanding& player : players)
        lines << u"%1 %2 games %3 wins %4 top %5 pts %6 best"_s.arg(player.name)
                     .arg(player.games)
                     .arg(player.wins)
                     .arg(player.topThree)
                     .arg(player.points)
                     .arg(player.best);
    return lines;
}

} // namespace

class TestLeagueServer : public QObject {
    Q_OBJECT

    QString database;
    PgConnection admin;

    // A host's login of this test's league, logged in.
    void Host(LeagueServer& server, const QString& name) {
        // Roles are shared by all databases of a cluster, so the login carries the database's name
        // and "ann" of one test never meets "ann" of another.
        const QString login = name + u'_' + database;
        // A test may log one host in on two connections, as sendsAtOnceNeverAddAGameTwice does, so
        // the role is added just the first time.
        if (admin.Run(u"SELECT 1 FROM pg_roles WHERE rolname = $1"_s, {login}).Count() == 0)
            QCOMPARE(AddHost(admin, login, u"pw"_s), QString());
        QCOMPARE(server.Open(pgtest::HostLogin(database, login, u"pw"_s)), QString());
    }

    // One game a day from `day` on, each sent by its host with its totals.
    static void SendEvenings(QDate day,
                             const QList<std::pair<LeagueServer*, leaguetest::Totals>>& evenings) {
        // The position in the list gives both the start line, counted from 1, and the day. With
        // `day` at 2 March, the third evening is game "3" on 4 March at 20:00. The list must
        // therefore be in order of time, which the rows about the last two games and about one day
        // rely on.
        for (qsizetype at = 0; at < evenings.size(); ++at) {
            const auto& [host, totals] = evenings[at];
            QCOMPARE(host->PutGame(GameOf(QString::number(at + 1),
                                          QDateTime(day.addDays(at), QTime(20, 0)), {totals})),
                     QString());
        }
    }

    // When the query fails or yields no row, the failure text takes the value's place, so the
    // caller's QCOMPARE prints it.
    QString Scalar(const QString& sql) {
        const PgRows rows = admin.Run(sql);
        return rows && rows.Count() > 0 ? rows.Text(0, 0) : rows.failure;
    }

    // The totals the server keeps, against the games' rows added up anew.
    void CheckTotalsMatchTheGames() {
        // Counts the players whose kept totals differ from their games, so 0 is the good result.
        // The FULL JOIN keeps a player found on one side only, and coalesce reads his missing
        // count as 0. A totals row with 0 games and no game rows passes: 0 <> 0 is false, and the
        // second half is null. A player with game rows but no totals row is counted. Summing as
        // numeric makes the sum independent of the order of the rows.
        QCOMPARE(Scalar(u"SELECT count(*) FROM league.player_totals t FULL JOIN"
                        u" (SELECT name_key, count(*) AS games, sum(total::numeric) AS points,"
                        u" max(total) AS best, count(*) FILTER (WHERE place = 1) AS wins"
                        u" FROM league.game_players GROUP BY name_key) g USING (name_key)"
                        u" WHERE coalesce(t.games, 0) <> coalesce(g.games, 0)"
                        u" OR (g.games > 0 AND (t.points <> g.points OR t.best <> g.best"
                        u" OR t.wins <> g.wins))"_s),
                 u"0"_s);
    }

private slots:
    void init() {
        database = pgtest::NewDatabase();
        QCOMPARE(pgtest::ConnectAdmin(admin, database), QString());
        QCOMPARE(InitLeague(admin, LatestLeagueVersion()).failure, QString());
    }

    // Each Count Down sends the whole game again; Finish ends it.
    void aGameSentAgainIsReplacedWhole() {
        LeagueServer ann;
        Host(ann, u"ann"_s);
        // This first send has Cy in it and a single question. The later ones have two questions
        // and no Cy, so anything left over from it would show below.
        SharedGame game = GameOf(u"8:00pm"_s, {}, {{{u"Ann"_s, 2}, {u"Bo"_s, 1}, {u"Cy"_s, 0}}});
        game.record.header.startedAt = QDateTime(QDate(2026, 3, 2), QTime(20, 0));
        QCOMPARE(ann.PutGame(game), QString());
        // Each inner list holds the totals after one question, so the last one decides: Bo ends on
        // 4.5, not on 1 + 4.5.
        game = GameOf(u"8:00pm"_s, QDateTime(QDate(2026, 3, 2), QTime(20, 0)),
                      {{{u"Ann"_s, 2}, {u"Bo"_s, 1}},
                       {{u"Bo"_s, 4.5}, {u"Ann"_s, 2}, {u"ann"_s, 1}, {u"Dee"_s, 2}}});
        game.places = {{1, u"Bo"_s, 4.5, u"a mug"_s}, {2, u"Ann"_s, 2, {}}};
        game.finished = true;
        game.record.raffles = {{u"Dee"_s, u"a pen"_s}};
        QCOMPARE(ann.PutGame(game), QString());
        // Sent once more unchanged. Were a send added on top of the one before, Bo would have more
        // than 1 game and more than 4.5 points in the standings below.
        QCOMPARE(ann.PutGame(game), QString());

        const HistoryRead<QList<GameSummary>> games = ann.Games(kAllTime);
        QVERIFY2(games, qPrintable(games.failure));
        QCOMPARE(games->size(), 1);
        const GameSummary& summary = games->first();
        QCOMPARE(summary.host, ann.Login());
        QCOMPARE(summary.questionFile, u"Evening.txt"_s);
        QCOMPARE(summary.startedAt, QDateTime(QDate(2026, 3, 2), QTime(20, 0)));
        QVERIFY(summary.finished);
        QCOMPARE(summary.players, 3); // "ann" is Ann's second entry
        QCOMPARE(summary.questions, 2);
        QCOMPARE(summary.winners.size(), 2);
        QCOMPARE(summary.winners[0].name, u"Bo"_s);
        QCOMPARE(summary.winners[0].prize, u"a mug"_s);
        QCOMPARE(summary.raffles.size(), 1);
        QCOMPARE(summary.raffles[0].prize, u"a pen"_s);
        QCOMPARE(Scalar(u"SELECT string_agg(number || ':' || array_to_string(player_names, ',')"
                        u" || '/' || array_to_string(player_totals, ','), ' ' ORDER BY number)"
                        u" FROM league.questions"_s),
                 u"1:Ann,Bo/2,1 2:Bo,Ann,Dee/4.5,2,2"_s); // "ann" is Ann's second entry

        const HistoryRead<QList<PlayerStanding>> players = ann.Players(kAllTime);
        QVERIFY2(players, qPrintable(players.failure));
        // Ann and Dee tie on 2 behind Bo, so both count as in the top three and neither as a
        // winner. Cy is gone along with the first send.
        QCOMPARE(PlayerLines(*players), (QStringList{u"Bo 1 games 1 wins 1 top 4.5 pts 4.5 best"_s,
                                                     u"Ann 1 games 0 wins 1 top 2 pts 2 best"_s,
                                                     u"Dee 1 games 0 wins 1 top 2 pts 2 best"_s}));
        CheckTotalsMatchTheGames();
    }

    // Two connections of one host send one game at once, again and again
    // (a send repeated after a lost connection meets the first one's),
    // while another host's games with the same players go in: one game, of
    // one send's content whole, and totals that add up.
    void sendsAtOnceNeverAddAGameTwice() {
        const SharedGame first = GameOf(u"9:00pm"_s, {{u"Ann"_s, 5}, {u"Bo"_s, 3}});
        const SharedGame second = GameOf(u"9:00pm"_s, {{u"Cy"_s, 7}, {u"Ann"_s, 6}, {u"Bo"_s, 1}});
        LeagueServer one;
        LeagueServer two;
        LeagueServer other;
        Host(one, u"ann"_s);
        Host(two, u"ann"_s);
        Host(other, u"bob"_s);
        // One list for each thread, so no lock is needed. They are compared on the main thread
        // once all three are joined, since a QCOMPARE inside `send` would do no more than leave
        // the lambda.
        QStringList failures[3];
        const auto send = [](LeagueServer& server, QList<SharedGame> games, QStringList& failed) {
            for (int round = 0; round < 25; ++round) {
                for (const SharedGame& game : games) {
                    if (const QString why = server.PutGame(game); !why.isEmpty())
                        failed << why;
                }
            }
        };
        {
            // The two connections of "ann" send the pair in opposite order, so different contents
            // can meet on the one game. std::thread copies its arguments; std::ref hands over the
            // server and the list themselves.
            std::thread a(send, std::ref(one), QList{first, second}, std::ref(failures[0]));
            std::thread b(send, std::ref(two), QList{second, first}, std::ref(failures[1]));
            // These games name the same players in other orders. Updates that locked the players'
            // totals in the order of each list could wait for each other in a circle, and a
            // deadlock reported by PutGame would end up in `failures`.
            std::thread c(send, std::ref(other),
                          QList{GameOf(u"1"_s, {{u"Bo"_s, 2}, {u"Ann"_s, 1}}),
                                GameOf(u"2"_s, {{u"Ann"_s, 2}, {u"Cy"_s, 1}})},
                          std::ref(failures[2]));
            a.join();
            b.join();
            c.join();
        }
        for (const QStringList& failed : failures)
            QCOMPARE(failed, QStringList());
        QCOMPARE(Scalar(u"SELECT count(*) FROM league.games WHERE start_line = '9:00pm'"_s),
                 u"1"_s);
        const QString players =
            Scalar(u"SELECT string_agg(name || total, ',' ORDER BY seat) FROM league.game_players"
                   u" JOIN league.games g ON g.id = game_id WHERE g.start_line = '9:00pm'"_s);
        // Either send may have come last, so both contents are right as long as they are whole.
        // "Ann5,Bo1" would be a mix of the two.
        QVERIFY2(players == u"Ann5,Bo3"_s || players == u"Cy7,Ann6,Bo1"_s, qPrintable(players));
        // The one 9:00pm game and bob's "1" and "2", out of 3 threads x 25 rounds x 2 games = 150
        // sends.
        QCOMPARE(Scalar(u"SELECT count(*) FROM league.games"_s), u"3"_s);
        CheckTotalsMatchTheGames();
    }

    // Players are one across hosts when their names match in lower case,
    // under the form first seen; equal totals come out equal, so they share
    // a place.
    void standingsAcrossHosts_data() {
        // The expected values follow from the three evenings sent in the test: Ann 4 and BO 2,
        // then bo 5 and Ann 2, then Cy 3 and Ann 1. Over all time Ann has 4 + 2 + 1 = 7 and BO 2 +
        // 5 = 7, so both are first and Cy is third. Games are listed newest first.
        QTest::addColumn<int>("range");
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<QList<int>>("places");
        QTest::addColumn<QStringList>("games");
        QTest::newRow("all time") << int(RangeKind::AllTime)
                                  << QStringList{u"Ann 3 games 1 wins 3 top 7 pts 4 best"_s,
                                                 u"BO 2 games 1 wins 2 top 7 pts 5 best"_s,
                                                 u"Cy 1 games 1 wins 1 top 3 pts 3 best"_s}
                                  << QList<int>{1, 1, 3}
                                  << QStringList{u"ann: Cy 3, Ann 1"_s, u"bob: bo 5, Ann 2"_s,
                                                 u"ann: Ann 4, BO 2"_s};
        // Without the first evening, Ann has 2 + 1 = 3 and shares second place with Cy. The name
        // stays "BO", although that form was sent only in the evening left out.
        QTest::newRow("the last two games")
            << int(RangeKind::LastGames)
            << QStringList{u"BO 1 games 1 wins 1 top 5 pts 5 best"_s,
                           u"Cy 1 games 1 wins 1 top 3 pts 3 best"_s,
                           u"Ann 2 games 0 wins 2 top 3 pts 2 best"_s}
            << QList<int>{1, 2, 2} << QStringList{u"ann: Cy 3, Ann 1"_s, u"bob: bo 5, Ann 2"_s};
        QTest::newRow("one day") << int(RangeKind::Dates)
                                 << QStringList{u"Ann 1 games 1 wins 1 top 4 pts 4 best"_s,
                                                u"BO 1 games 0 wins 1 top 2 pts 2 best"_s}
                                 << QList<int>{1, 2} << QStringList{u"ann: Ann 4, BO 2"_s};
    }

    void standingsAcrossHosts() {
        QFETCH(int, range);
        QFETCH(QStringList, players);
        QFETCH(QList<int>, places);
        QFETCH(QStringList, games);
        LeagueServer ann;
        LeagueServer bob;
        Host(ann, u"ann"_s);
        Host(bob, u"bob"_s);
        const QDate day(2026, 3, 2);
        SendEvenings(day, {{&ann, {{u"Ann"_s, 4}, {u"BO"_s, 2}}},
                           {&bob, {{u"bo"_s, 5}, {u"Ann"_s, 2}}},
                           {&ann, {{u"Cy"_s, 3}, {u"Ann"_s, 1}}}});
        // One filter serves all the rows: the kind decides whether the dates or the count of 2
        // matters.
        const GameFilter filter = FilterFor({RangeKind(range), day, day, 2}, day);
        const HistoryRead<QList<PlayerStanding>> read = bob.Players(filter);
        QVERIFY2(read, qPrintable(read.failure));
        QCOMPARE(PlayerLines(*read), players);
        QList<double> points;
        for (const PlayerStanding& player : *read)
            points << player.points;
        // Points of 7, 7 and 3 give the places 1, 1 and 3: a shared place uses up the next one.
        QCOMPARE(PlacesByTotal(points), places);

        const HistoryRead<QList<GameSummary>> summaries = ann.Games(filter);
        QVERIFY2(summaries, qPrintable(summaries.failure));
        QStringList gameLines;
        for (const GameSummary& game : *summaries) {
            QStringList winners;
            for (const PlaceRecord& place : game.winners)
                winners << place.name + u' ' + QString::number(place.score);
            // A login is the host's name, an underscore and the database's name. Only the part
            // before the underscore is the same from run to run.
            gameLines << game.host.section(u'_', 0, 0) + u": "_s + winners.join(u", "_s);
        }
        QCOMPARE(gameLines, games);
    }

    // The list of games reads the days' offsets from the system's zone and
    // leaves the days near a change of the clock to the C library: every
    // start time comes back as the same local time.
    void startTimesKeepTheirLocalTimeAcrossChangesOfTheClock() {
        const QByteArray zoneBefore = qgetenv("TZ");
        // Puts the zone back even when a failed QCOMPARE leaves the test early. A null value means
        // TZ was not set at all, so it is unset again rather than left empty. tzset makes the C
        // library take up the change.
        const auto restore = qScopeGuard([&] {
            zoneBefore.isNull() ? qunsetenv("TZ") : qputenv("TZ", zoneBefore);
            tzset();
        });
        qputenv("TZ", "Europe/Berlin");
        tzset();
        // In rising order, which the reading back relies on. On 29 March the clock goes from 2:00
        // to 3:00, so 1:30 is 00:30 UTC and 3:30 is 01:30 UTC. One offset for that whole day would
        // put one of them an hour off.
        const QList<QDateTime> starts{
            QDateTime(QDate(2026, 1, 10), QTime(20, 0)),  // winter
            QDateTime(QDate(2026, 3, 28), QTime(23, 30)), // the evening before the change
            QDateTime(QDate(2026, 3, 29), QTime(1, 30)),  // before the change, that night
            QDateTime(QDate(2026, 3, 29), QTime(3, 30)),  // after it
            QDateTime(QDate(2026, 3, 30), QTime(0, 30)),  // the first whole day after it
            QDateTime(QDate(2026, 7, 1), QTime(20, 0)),   // summer
            QDateTime(QDate(2026, 10, 25), QTime(4, 0)),  // after the change back
        };
        LeagueServer ann;
        Host(ann, u"ann"_s);
        for (qsizetype game = 0; game < starts.size(); ++game)
            QCOMPARE(ann.PutGame(GameOf(QString::number(game), starts[game], {{{u"Ann"_s, 1}}})),
                     QString());
        const HistoryRead<QList<GameSummary>> games = ann.Games(kAllTime);
        QVERIFY2(games, qPrintable(games.failure));
        QList<QDateTime> read;
        // Games come newest first, so prepending restores the order of `starts`.
        for (const GameSummary& game : *games)
            read.prepend(game.startedAt);
        QCOMPARE(read, starts);
        // QDateTime's == compares moments, so the time shown on the clock is checked by itself.
        for (qsizetype game = 0; game < starts.size(); ++game)
            QCOMPARE(read[game].time(), starts[game].time());
    }

    // A statement that fails after some of its rows were handed on says so,
    // and the connection takes the next statement.
    void aFailureAfterRowsIsTheOutcome() {
        // The rows give 6 / 2 = 3 and 6 / 1 = 6, then g = 3 divides by zero. At most two rows can
        // be handed on before that; fewer are accepted too.
        QList<int> handed;
        const PgRows outcome = admin.RunEachRow(
            u"SELECT 6 / (3 - g) FROM generate_series(1, 5) g"_s, {},
            [&](const PgRows& rows, int row) { handed << int(rows.Number(row, 0)); });
        QVERIFY(!outcome);
        QCOMPARE(outcome.sqlState, u"22012"_s); // division by zero
        QVERIFY(handed.size() <= 2);
        // Fails if anything of the broken statement is still pending on the connection.
        QCOMPARE(Scalar(u"SELECT 7"_s), u"7"_s);
    }

    // A game's course comes back as its host sent it, its final table by
    // place (equal totals share one); a game the league lacks has id 0.
    void aGameReadsBackAsSent() {
        LeagueServer ann;
        LeagueServer bob;
        Host(ann, u"ann"_s);
        Host(bob, u"bob"_s);
        SharedGame sent = GameOf(
            u"8:00pm"_s, QDateTime(QDate(2026, 3, 2), QTime(20, 0)),
            {{{u"Bo"_s, 1}, {u"Ann"_s, 0.5}}, {{u"Ann"_s, 2.25}, {u"Bo"_s, 2.25}, {u"Cy"_s, 0}}});
        QuestionRecord& first = sent.record.questions[0];
        // Quotes, commas and braces are syntax in PostgreSQL's array text, so an answer holding
        // them shows whether it is kept apart from its neighbours.
        first.tally = {{u"blue"_s, 2}, {u"\"b, c\" {x}"_s, 1}};
        first.players[1] = {u"Ann"_s, u"\"b, c\" {x}"_s, 0, 0.5};
        sent.record.questions[1].players[2].answer = QString();
        sent.places = {{1, u"Ann"_s, 2.25, u"a mug"_s}, {1, u"Bo"_s, 2.25, {}}};
        sent.record.raffles = {{u"Cy"_s, u"a pen"_s}};
        sent.finished = true;
        QCOMPARE(ann.PutGame(sent), QString());
        // Sent by ann and read by bob: a host sees the games of other hosts too.
        const HistoryRead<QList<GameSummary>> games = bob.Games(kAllTime);
        QVERIFY2(games && games->size() == 1, qPrintable(games.failure));

        const HistoryRead<GameDetail> read = bob.Game(games->first().id);
        QVERIFY2(read, qPrintable(read.failure));
        QCOMPARE(read->summary.id, games->first().id);
        QCOMPARE(read->summary.host, ann.Login());
        QCOMPARE(read->summary.startedAt, sent.record.header.startedAt);
        QCOMPARE(read->summary.winners, sent.places);
        QCOMPARE(read->summary.raffles, sent.record.raffles);
        QCOMPARE(read->questions, sent.record.questions);
        QStringList table;
        for (const FinalStanding& player : read->players)
            table << u"%1 %2 %3"_s.arg(player.place).arg(player.name).arg(player.total);
        QCOMPARE(table, (QStringList{u"1 Ann 2.25"_s, u"1 Bo 2.25"_s, u"3 Cy 0"_s}));

        // The league holds a single game, so the next id is free. A game that isn't there is no
        // failure: the read succeeds, and a caller has to look at the id.
        const HistoryRead<GameDetail> missing = bob.Game(games->first().id + 1);
        QVERIFY2(missing, qPrintable(missing.failure));
        QCOMPARE(missing->summary.id, 0);
        QVERIFY(missing->questions.isEmpty() && missing->players.isEmpty());
    }

    // One player's games are his under any host, known by his name in
    // lower case, within the range as the standings take it.
    void aPlayersGamesAcrossHosts_data() {
        // Each line is the host and the day of the month, newest first. Dee plays on 2 March under
        // ann and, as "dee", on 4 March under bob. The last two games are counted over the whole
        // league, not over Dee's own: they are those of 3 and 4 March, so her game of 2 March
        // drops out.
        QTest::addColumn<int>("range");
        QTest::addColumn<QStringList>("games");
        QTest::newRow("all time") << int(RangeKind::AllTime) << QStringList{u"bob 4"_s, u"ann 2"_s};
        QTest::newRow("the last two games") << int(RangeKind::LastGames) << QStringList{u"bob 4"_s};
    }
    void aPlayersGamesAcrossHosts() {
        QFETCH(int, range);
        QFETCH(QStringList, games);
        LeagueServer ann;
        LeagueServer bob;
        Host(ann, u"ann"_s);
        Host(bob, u"bob"_s);
        const QDate day(2026, 3, 2);
        SendEvenings(day, {{&ann, {{u"Dee"_s, 4}, {u"Bo"_s, 2}}},
                           {&ann, {{u"Cy"_s, 5}, {u"Bo"_s, 2}}},
                           {&bob, {{u"dee"_s, 3}, {u"Cy"_s, 1}}}});
        const HistoryRead<QList<PlayerStanding>> players = ann.Players(kAllTime);
        QVERIFY2(players, qPrintable(players.failure));
        // Stays 0 when no player is called "Dee", which the check after the loop catches. The name
        // is the form first seen, although bob sent "dee" later.
        qint64 dee = 0;
        for (const PlayerStanding& player : *players) {
            if (player.name == u"Dee"_s)
                dee = player.playerId;
        }
        QVERIFY(dee != 0);
        const HistoryRead<QList<GameSummary>> read =
            ann.PlayerGames(FilterFor({RangeKind(range), day, day, 2}, day), dee);
        QVERIFY2(read, qPrintable(read.failure));
        QStringList lines;
        for (const GameSummary& game : *read)
            lines << game.host.section(u'_', 0, 0) + u' ' +
                         QString::number(game.startedAt.date().day());
        QCOMPARE(lines, games);
    }

    void aHostOfAnOlderLeagueIsToldToInit() {
        // Needs a database of its own, since init has already brought `database` to the latest
        // version. The role exists and its password is right, so it is the league's version that
        // Open turns down, and it must not stay connected.
        const QString older = pgtest::NewDatabase();
        PgConnection keeper;
        QCOMPARE(pgtest::ConnectAdmin(keeper, older), QString());
        QCOMPARE(InitLeague(keeper, 1).failure, QString());
        QCOMPARE(AddHost(keeper, u"old_"_s + older, u"pw"_s), QString());
        LeagueServer host;
        const QString why = host.Open(pgtest::HostLogin(older, u"old_"_s + older, u"pw"_s));
        QVERIFY2(why.contains(u"run quorvel-league init"_s), qPrintable(why));
        QVERIFY(!host.Connected());
    }
};

QUORVEL_PG_TEST_MAIN(TestLeagueServer)
#include "tst_LeagueServer.moc"
