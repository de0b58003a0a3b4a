#include "support/HistoryFiles.h"
#include "support/LeagueToolRun.h"
#include "support/PgTls.h"

#include "history/History.h"
#include "history/HistoryDatabase.h"
#include "history/HistorySchema.h"
#include "leaguesync/HistorySharing.h"
#include "leaguesync/LeagueSync.h"

#include <QTemporaryDir>

#include <csignal>

using namespace Qt::Literals::StringLiterals;
using namespace quorvel;
using Kind = LeagueState::Kind;

namespace {

const QDateTime kEvening(QDate(2004, 3, 2), QTime(21, 5));
const QStringList kHosts{u"ann"_s, u"bo"_s};

QString Password(const QString& login) {
    return login + u" secret"_s;
}

GameHeader Game(int number) {
    return FixtureHeader(kEvening.addSecs(3600 * number));
}

QuestionRecord Question(int number) {
    return FixtureQuestion(number, {{u"Ann"_s, float(number), 1, u"dog"_s}}, {{u"dog"_s, 1}});
}

// A game as the league should hold it: its host, its start and its questions.
QString Held(const QString& login, int game, int questions) {
    return u"%1|%2|%3"_s.arg(login, Game(game).key.startLine).arg(questions);
}

// The pauses between tries, short: the tests never wait real seconds.
std::chrono::milliseconds ShortPause(int) {
    return std::chrono::milliseconds(20);
}

// One host's program: its own history file, and the real sender to the
// league server beside it.
struct Host {
    QTemporaryDir folder;
    QString login;
    std::unique_ptr<History> history;
    std::unique_ptr<LeagueSync> sync;

    explicit Host(QString name) : login(std::move(name)) {
        history = std::make_unique<History>(Path(), History::Notice(), [] { return kEvening; });
    }
    ~Host() {
        sync.reset();
        history->StopSharingWithLeague();
    }
    QString Path() const { return folder.filePath(u"history.sqlite"_s); }
    void Start(const LeagueConnection& connection) {
        sync = std::make_unique<LeagueSync>(Path(), LeagueSyncOptions{.pause = ShortPause});
        ShareHistoryWithLeague(*history, *sync);
        sync->Configure(connection);
    }
    bool CountDown(int game, int question) {
        return history->RecordQuestion(Game(game), Question(question), {});
    }
    QStringList Outbox() const { return TableRows(Path(), u"league_outbox"_s); }
    bool AllSent() const {
        return Outbox().isEmpty() && sync->State() == LeagueState{Kind::Sent, 0, {}};
    }
};

} // namespace

// Hosts' programs against a real league server made by quorvel-league:
// their histories, the sender on its thread, and the server's own rows.
class TestLeagueEndToEnd : public QObject {
    Q_OBJECT

    QString database;
    PgConnection admin;
    QTemporaryDir certificates;

    LeagueConnection Login(const QString& login, const QString& password) const {
        LeagueConnection connection = pgtest::HostLogin(database, login, password);
        connection.settings.send = true;
        return connection;
    }
    LeagueConnection Login(const QString& login) const { return Login(login, Password(login)); }

    // Every game the league holds, each once, with its questions' count.
    QStringList League() {
        const PgRows rows =
            admin.Run(u"SELECT g.login, g.start_line, (SELECT count(*) FROM league.questions q"
                      u" WHERE q.game_id = g.id) FROM league.games g ORDER BY 1, 2"_s);
        QStringList held;
        for (int row = 0; row < rows.Count(); ++row)
            held << u"%1|%2|%3"_s.arg(rows.Text(row, 0), rows.Text(row, 1), rows.Text(row, 2));
        return rows ? held : QStringList{rows.failure};
    }

    static bool Cluster(const QString& action) {
        QProcess control;
        control.start(u"pg_ctlcluster"_s, {qEnvironmentVariable("PGVERSION"), u"regress"_s, action,
                                           u"-m"_s, u"fast"_s});
        return control.waitForFinished(60000) && control.exitCode() == 0;
    }

private slots:
    // One league, its hosts added by quorvel-league, TLS on with the test's CA.
    void initTestCase() {
        database = pgtest::NewDatabase();
        QCOMPARE(pgtest::Tool(database, {u"init"_s}).status, 0);
        for (const QString& login : kHosts)
            QCOMPARE(pgtest::Tool(database, {u"add-host"_s, login}, Password(login)).status, 0);
        QCOMPARE(pgtest::ConnectAdmin(admin, database), QString());
        QVERIFY(certificates.isValid());
        QCOMPARE(pgtest::TurnOnTls(admin, certificates.path()), QString());
        QTRY_VERIFY_WITH_TIMEOUT(pgtest::TlsIsOn(database), 30000);
    }
    // Each test starts from an empty league.
    void init() {
        for (const QString& table :
             {u"raffles"_s, u"places"_s, u"questions"_s, u"game_players"_s, u"games"_s})
            QCOMPARE(admin.Run(u"DELETE FROM league."_s + table).failure, QString());
    }

    // Two hosts' games written and sent at the same moments: each game once,
    // under its own host, whole.
    void twoHostsSendAtTheSameTime() {
        Host ann(kHosts[0]);
        Host bo(kHosts[1]);
        ann.Start(Login(ann.login));
        bo.Start(Login(bo.login));
        QStringList expected;
        for (int game = 1; game <= 3; ++game) {
            for (int question = 1; question <= 4; ++question) {
                QVERIFY(ann.CountDown(game, question));
                QVERIFY(bo.CountDown(game, question));
            }
            expected << Held(ann.login, game, 4) << Held(bo.login, game, 4);
        }
        QTRY_VERIFY_WITH_TIMEOUT(ann.AllSent() && bo.AllSent(), 30000);
        expected.sort();
        QCOMPARE(League(), expected);
    }

    // The server stopped in the middle of an evening: the games wait, the
    // status says it cannot be reached, and once it is back each arrives once.
    void serverStoppedAndStartedAgain() {
        Host ann(kHosts[0]);
        ann.Start(Login(ann.login));
        QVERIFY(ann.CountDown(1, 1));
        QTRY_VERIFY_WITH_TIMEOUT(ann.AllSent(), 30000);
        QVERIFY(Cluster(u"stop"_s));
        QVERIFY(ann.CountDown(1, 2));
        QVERIFY(ann.CountDown(2, 1));
        QTRY_COMPARE_WITH_TIMEOUT(ann.sync->State().kind, Kind::Unreachable, 30000);
        QCOMPARE(ann.Outbox().size(), 2);
        QVERIFY(Cluster(u"start"_s));
        QCOMPARE(pgtest::ConnectAdmin(admin, database), QString());
        QTRY_VERIFY_WITH_TIMEOUT(ann.AllSent(), 30000);
        QCOMPARE(League(), (QStringList{Held(ann.login, 1, 2), Held(ann.login, 2, 1)}));
    }

    // A sender killed in the middle of a send, before the server committed
    // the game or after it did and before the outbox knew: the next sender on
    // the same history sends it, and the league holds it once.
    void killedSenderLeavesTheGameForTheNext_data() {
        QTest::addColumn<bool>("serverCommitted");
        QTest::newRow("before the server's commit") << false;
        QTest::newRow("after the server's commit") << true;
    }
    void killedSenderLeavesTheGameForTheNext() {
        QFETCH(bool, serverCommitted);
        Host ann(kHosts[0]);
        ann.history->ShareWithLeague([] {});
        QVERIFY(ann.CountDown(1, 1));
        QVERIFY(ann.CountDown(1, 2));
        // What holds the send: the league's games table, or the history file.
        PgConnection blocker;
        HistoryDatabase historyHeld(HistoryMigrations());
        QCOMPARE(pgtest::ConnectAdmin(blocker, database), QString());
        if (serverCommitted)
            QVERIFY(historyHeld.Open(ann.Path()));
        else
            for (const QString& sql :
                 {u"BEGIN"_s, u"LOCK TABLE league.games IN SHARE ROW EXCLUSIVE MODE"_s})
                QCOMPARE(blocker.Run(sql).failure, QString());
        QProcess sender;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kLeaguePasswordVariable), Password(ann.login));
        sender.setProcessEnvironment(environment);
        const auto killWhen = [&](const std::function<bool()>& sendIsHeld) {
            sender.start(QStringLiteral(QUORVEL_LEAGUE_SENDER), {ann.Path(), database, ann.login});
            QVERIFY(sender.waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(sendIsHeld(), 30000);
            ::kill(pid_t(sender.processId()), SIGKILL);
            QVERIFY(sender.waitForFinished());
        };
        if (serverCommitted) {
            // Left undone: the history stays as the sender found it.
            static_cast<void>(historyHeld.Update([&] {
                killWhen([&] { return League() == QStringList{Held(ann.login, 1, 2)}; });
                return false;
            }));
        } else {
            killWhen([&] {
                return admin
                           .Run(u"SELECT count(*) FROM pg_stat_activity WHERE usename = $1"
                                u" AND wait_event_type = 'Lock'"_s,
                                {ann.login})
                           .Text(0, 0) == u"1"_s;
            });
            QCOMPARE(blocker.Run(u"ROLLBACK"_s).failure, QString());
            QCOMPARE(League(), QStringList());
        }
        QCOMPARE(ann.Outbox().size(), 1);
        ann.Start(Login(ann.login));
        QTRY_VERIFY_WITH_TIMEOUT(ann.AllSent(), 30000);
        QCOMPARE(League(), QStringList{Held(ann.login, 1, 2)});
    }

    // A wrong password: refused with the server's reason, the outbox kept;
    // the right one later sends what waited.
    void wrongPasswordIsRefusedAndNothingLost() {
        Host ann(kHosts[0]);
        ann.Start(Login(ann.login, u"wrong"_s));
        QVERIFY(ann.CountDown(1, 1));
        QTRY_COMPARE_WITH_TIMEOUT(ann.sync->State().kind, Kind::Refused, 30000);
        QVERIFY2(ann.sync->State().reason.contains(u"password authentication failed"_s),
                 qPrintable(ann.sync->State().reason));
        QVERIFY(ann.CountDown(1, 2));
        QCOMPARE(ann.Outbox().size(), 1);
        QCOMPARE(League(), QStringList());
        ann.sync->Configure(Login(ann.login));
        QTRY_VERIFY_WITH_TIMEOUT(ann.AllSent(), 30000);
        QCOMPARE(League(), QStringList{Held(ann.login, 1, 2)});
    }

    // TLS with the server's certificate checked against the test's own CA:
    // the games go over it; another CA is refused and keeps them.
    void tlsWithTheLeaguesCa_data() {
        QTest::addColumn<QString>("caFile");
        QTest::addColumn<bool>("sent");
        QTest::newRow("the league's CA") << u"ca.crt"_s << true;
        QTest::newRow("another CA") << u"other.crt"_s << false;
    }
    void tlsWithTheLeaguesCa() {
        QFETCH(QString, caFile);
        QFETCH(bool, sent);
        Host bo(kHosts[1]);
        LeagueConnection connection = Login(bo.login);
        connection.settings.server = u"localhost"_s;
        connection.settings.tls = true;
        connection.settings.caFile = certificates.filePath(caFile);
        bo.Start(connection);
        QVERIFY(bo.CountDown(1, 1));
        if (!sent) {
            QTRY_VERIFY_WITH_TIMEOUT(
                bo.sync->State().reason.contains(u"certificate verify failed"_s), 30000);
            QCOMPARE(bo.Outbox().size(), 1);
            QCOMPARE(League(), QStringList());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(bo.AllSent(), 30000);
        QCOMPARE(League(), QStringList{Held(bo.login, 1, 1)});
        QCOMPARE(admin
                     .Run(u"SELECT bool_and(s.ssl) FROM pg_stat_ssl s JOIN pg_stat_activity a"
                          u" USING (pid) WHERE a.usename = $1"_s,
                          {bo.login})
                     .Text(0, 0),
                 u"t"_s);
    }
};

QUORVEL_PG_TEST_MAIN(TestLeagueEndToEnd)
#include "tst_LeagueEndToEnd.moc"
