/*
 * Tests how a league database is made, migrated and guarded, on a running PostgreSQL server. Each
 * test and each data row starts with a new database and an admin connection to it. Commands run
 * through the league tool and are judged by exit status and printed text, while Scalar reads the
 * resulting state back through admin. Tests of hosts log in as those hosts on connections of their
 * own, so the server applies their rights and not the admin's. Calls that return a QString failure
 * give an empty one on success.
 */
#include "LeagueGames.h"
#include "support/LeagueToolRun.h"

#include "league/LeagueKeeper.h"
#include "league/LeagueSchema.h"
#include "league/LeagueServer.h"
#include "league/LeagueWrites.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;
using namespace quorvel;

namespace {

// Takes the text after the label up to the next white space. Without a match it is empty, which
// the check on its length then catches.
QString PrintedPassword(const pgtest::ToolRun& run) {
    return QRegularExpression(u"Password \\(shown this once\\): (\\S+)"_s)
        .match(run.out)
        .captured(1);
}

} // namespace

class TestLeagueKeeping : public QObject {
    Q_OBJECT

    QString database;
    PgConnection admin;

    // Gives the first column of the first row as text, so a boolean reads t or f. A failed query
    // gives the server's message instead, which then shows up in the failed comparison.
    QString Scalar(const QString& sql, const PgValues& values = {}) {
        const PgRows rows = admin.Run(sql, values);
        return rows && rows.Count() > 0 ? rows.Text(0, 0) : rows.failure;
    }

private slots:
    void init() {
        database = pgtest::NewDatabase();
        QCOMPARE(pgtest::ConnectAdmin(admin, database), QString());
    }

    void initMakesTheLeagueFromNothingAndTwiceIsHarmless() {
        const pgtest::ToolRun first = pgtest::Tool(database, {u"init"_s});
        QCOMPARE(first.status, 0);
        QVERIFY2(first.out.contains(u"from version 0 to %1"_s.arg(LatestLeagueVersion())),
                 qPrintable(first.out + first.err));
        const pgtest::ToolRun again = pgtest::Tool(database, {u"init"_s});
        QCOMPARE(again.status, 0);
        QVERIFY2(again.out.contains(u"up to date"_s), qPrintable(again.out));
        QCOMPARE(again.err, QString());
        // Joins all rows, so it equals the bare number only if the second init added no row: two
        // rows would read as two numbers with a comma.
        QCOMPARE(Scalar(u"SELECT string_agg(version::text, ',') FROM league.schema_version"_s),
                 QString::number(LatestLeagueVersion()));
        // The keeper owns every table; the hosts' group cannot log in.
        QCOMPARE(Scalar(u"SELECT count(*) FROM pg_tables WHERE schemaname = 'league'"
                        u" AND tableowner <> current_user"_s),
                 u"0"_s);
        // Whether a role may log in is an attribute of the role itself, so it is read from
        // pg_roles; f means it may not.
        QCOMPARE(
            Scalar(u"SELECT rolcanlogin FROM pg_roles WHERE rolname = $1"_s, {HostsGroup(admin)}),
            u"f"_s);
    }

    // A league of version 1 with a game in it gains the players' totals of
    // that game when init brings it up to date.
    void initMigratesAnOlderLeague() {
        // Stops at version 1 on purpose, so that the game below is stored before the tool brings
        // the league up to date.
        const InitOutcome older = InitLeague(admin, 1);
        QCOMPARE(older.failure, QString());
        QCOMPARE(older.to, 1);
        QCOMPARE(
            PutLeagueGame(admin, leaguetest::GameOf(u"8:00pm"_s, {{u"Ann"_s, 9.5}, {u"Bo"_s, 3}})),
            QString());
        const pgtest::ToolRun run = pgtest::Tool(database, {u"init"_s});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains(u"from version 1 to %1"_s.arg(LatestLeagueVersion())),
                 qPrintable(run.out + run.err));
        // Each entry is name, games, points, best and wins. Ann's one game of 9.5 gives 1, 9.5,
        // 9.5 and a win; Bo's 3 gives 1, 3, 3 and none. The figures have to come from the stored
        // game, as nothing is sent after the migration.
        QCOMPARE(Scalar(u"SELECT string_agg(name || ' ' || games || ' ' || points || ' ' || best"
                        u" || ' ' || wins, ', ' ORDER BY name) FROM league.player_totals"_s),
                 u"Ann 1 9.5 9.5 1, Bo 1 3 3 0"_s);
    }

    void hostsComeAndGoThroughTheCommand() {
        QCOMPARE(pgtest::Tool(database, {u"init"_s}).status, 0);
        const pgtest::ToolRun ann = pgtest::Tool(database, {u"add-host"_s, u"ann"_s});
        QCOMPARE(ann.status, 0);
        const QString password = PrintedPassword(ann);
        QVERIFY2(password.size() >= 20, qPrintable(ann.out));
        // Here the password is handed to the tool apart from its arguments, and the output must
        // not repeat it.
        const pgtest::ToolRun bo =
            pgtest::Tool(database, {u"add-host"_s, u"Bo-2"_s}, u"given secret"_s);
        QCOMPARE(bo.status, 0);
        QVERIFY(!bo.out.contains(u"given secret"_s));

        LeagueServer annServer;
        QCOMPARE(annServer.Open(pgtest::HostLogin(database, u"ann"_s, password)), QString());
        // Gives ann a game, so that the status below can show what removing her login leaves
        // behind.
        QCOMPARE(annServer.PutGame(leaguetest::GameOf(u"8:00pm"_s, {{u"Ann"_s, 2}})), QString());
        LeagueServer boServer;
        QCOMPARE(boServer.Open(pgtest::HostLogin(database, u"Bo-2"_s, u"given secret"_s)),
                 QString());
        QCOMPARE(boServer.Login(), u"Bo-2"_s);
        boServer.Close();

        const pgtest::ToolRun removed = pgtest::Tool(database, {u"remove-host"_s, u"ann"_s});
        QCOMPARE(removed.status, 0);
        // The same name and password that opened the league above must now be refused.
        QVERIFY(!annServer.Open(pgtest::HostLogin(database, u"ann"_s, password)).isEmpty());
        const pgtest::ToolRun status = pgtest::Tool(database, {u"status"_s});
        QCOMPARE(status.status, 0);
        QVERIFY2(status.out.contains(u"Schema version %1"_s.arg(LatestLeagueVersion())),
                 qPrintable(status.out));
        QVERIFY2(status.out.contains(u"  Bo-2  0 games\n"_s), qPrintable(status.out));
        // The game outlives the login: it is still counted under ann, with a note that she can no
        // longer log in.
        QVERIFY2(status.out.contains(u"  ann  1 games (login removed)\n"_s),
                 qPrintable(status.out));
        QVERIFY2(status.out.contains(u"Waiting: nothing"_s), qPrintable(status.out));
    }

    // Status 1 stands for a well-formed command that is refused, by the tool or by the server;
    // status 2 for a command line that is not understood, which gets the usage text.
    void refusedCommands_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        // The name would end a quoted identifier and start a statement of its own, so it has to be
        // refused for its characters.
        QTest::newRow("quote in a name")
            << QStringList{u"add-host"_s, u"x\"; DROP TABLE league.games; --"_s} << 1
            << u"letters, digits"_s;
        // PostgreSQL reserves role names that begin with pg_ for itself.
        QTest::newRow("the server's names")
            << QStringList{u"add-host"_s, u"pg_monitor2"_s} << 1 << u"server's own"_s;
        QTest::newRow("a role there already")
            << QStringList{u"add-host"_s, u"postgres"_s} << 1 << u"exists already"_s;
        // Only a role that is a host may be removed, or the command could drop any role on the
        // server.
        QTest::newRow("removing a role that is no host")
            << QStringList{u"remove-host"_s, u"postgres"_s} << 1 << u"not a host"_s;
        QTest::newRow("no such command") << QStringList{u"drop"_s} << 2 << u"Usage:"_s;
        QTest::newRow("a name missing") << QStringList{u"add-host"_s} << 2 << u"Usage:"_s;
        // The -d option points the tool at a database that does not exist, and the server's own
        // message must reach the user.
        QTest::newRow("the server's words")
            << QStringList{u"-d"_s, u"dbname=no_such_league"_s, u"status"_s} << 1
            << u"database \"no_such_league\" does not exist"_s;
    }

    void refusedCommands() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, says);
        QCOMPARE(pgtest::Tool(database, {u"init"_s}).status, 0);
        const pgtest::ToolRun run = pgtest::Tool(database, arguments);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
        // to_regclass gives NULL for a table that does not exist, so t means that league.games is
        // still there after the refused command.
        QCOMPARE(Scalar(u"SELECT to_regclass('league.games') IS NOT NULL"_s), u"t"_s);
    }

    void helpIsShown() {
        const pgtest::ToolRun run = pgtest::Tool(database, {u"--help"_s});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.contains(u"add-host NAME"_s));
    }

    // Whatever bob tries on ann's game, it stays as ann sent it.
    void aHostCannotChangeAnotherHostsGamesOrTheSchema_data() {
        QTest::addColumn<QString>("sql");
        QTest::newRow("update a game") << u"UPDATE league.games SET finished = true, players = 0"_s;
        QTest::newRow("take a game over") << u"UPDATE league.games SET login = current_user"_s;
        QTest::newRow("delete games") << u"DELETE FROM league.games"_s;
        QTest::newRow("delete its players") << u"DELETE FROM league.game_players"_s;
        QTest::newRow("delete its questions") << u"DELETE FROM league.questions"_s;
        // Takes the id and login from ann's own game, so the row is well formed and only bob's
        // rights stand in its way.
        QTest::newRow("add a player to its game")
            << u"INSERT INTO league.game_players (game_id, login, seat, name, name_key, total,"
               u" place) SELECT id, login, 9, 'Ghost', 'ghost', 99, 1 FROM league.games"_s;
        // The name 'ann' is a placeholder that the test replaces with her real login before
        // running the statement.
        QTest::newRow("send a game as another")
            << u"INSERT INTO league.games (login, start_line, question_file, host, started_at)"
               u" VALUES ('ann', 'x', 'y', 'z', '2026')"_s;
        QTest::newRow("change the totals") << u"UPDATE league.player_totals SET points = 0"_s;
        QTest::newRow("truncate") << u"TRUNCATE league.questions"_s;
        QTest::newRow("alter a table") << u"ALTER TABLE league.games ADD COLUMN x int"_s;
        QTest::newRow("drop a table") << u"DROP TABLE league.raffles"_s;
        QTest::newRow("drop the policies")
            << u"ALTER TABLE league.games DISABLE ROW LEVEL SECURITY"_s;
        QTest::newRow("add a table") << u"CREATE TABLE league.mine (x int)"_s;
        QTest::newRow("change the version") << u"UPDATE league.schema_version SET version = 9"_s;
    }

    void aHostCannotChangeAnotherHostsGamesOrTheSchema() {
        QFETCH(QString, sql);
        QCOMPARE(InitLeague(admin, LatestLeagueVersion()).failure, QString());
        // Roles belong to the whole server, not to one database, so the database's name is added
        // to keep these logins apart from those of other runs.
        QCOMPARE(AddHost(admin, u"ann"_s + database, u"a"_s), QString());
        QCOMPARE(AddHost(admin, u"bob"_s + database, u"b"_s), QString());
        LeagueServer ann;
        QCOMPARE(ann.Open(pgtest::HostLogin(database, u"ann"_s + database, u"a"_s)), QString());
        QCOMPARE(ann.PutGame(leaguetest::GameOf(u"8:00pm"_s, {{u"Ann"_s, 9}, {u"Cy"_s, 4}})),
                 QString());
        // Folds the games, their players, the number of questions, the totals and the schema
        // version into one string. In SQL a NULL part makes the whole NULL, so emptying the games
        // or the players changes the result too.
        const auto league = [&] {
            return Scalar(u"SELECT (SELECT string_agg(login || finished || players, ',')"
                          u" FROM league.games) || (SELECT string_agg(name || total, ',')"
                          u" FROM league.game_players) || (SELECT count(*) FROM league.questions)"
                          u" || (SELECT string_agg(name || points, ',' ORDER BY name)"
                          u" FROM league.player_totals) || (SELECT max(version)"
                          u" FROM league.schema_version)"_s);
        };
        const QString before = league();

        // A plain connection rather than a LeagueServer, so that bob can send any statement he
        // likes.
        PgConnection bob;
        QCOMPARE(bob.Connect({{u"dbname"_s, database},
                              {u"user"_s, u"bob"_s + database},
                              {u"password"_s, u"b"_s}}),
                 QString());
        // The quotes are part of what is replaced, so only the whole literal changes: with a
        // database named t1, 'ann' becomes 'annt1'.
        const PgRows tried = bob.Run(sql.replace(u"'ann'"_s, u"'ann"_s + database + u'\''));
        // Read through admin and compared before the outcome is looked at, since a statement may
        // succeed and still touch no row.
        QCOMPARE(league(), before);
        // Either refused, or a quiet no: the rows were not bob's to change.
        if (!tried)
            QVERIFY2(tried.failure.contains(u"permission denied"_s) ||
                         tried.failure.contains(u"must be owner"_s) ||
                         tried.failure.contains(u"row-level security"_s),
                     qPrintable(tried.failure));
    }
};

QUORVEL_PG_TEST_MAIN(TestLeagueKeeping)
#include "tst_LeagueKeeping.moc"
