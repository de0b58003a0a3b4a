/*
 * Logs a host in to a real PostgreSQL server and checks how LeagueServer::Open tells its outcomes
 * apart: a wrong password, a port nobody listens on, and TLS with certificates that do or don't
 * fit. initTestCase runs once and sets up the database, the host's role and the certificates. Each
 * test then takes a LeagueConnection from Ann(), changes the setting it is about and opens a
 * LeagueServer of its own. Open returns an empty string on success and the reason otherwise.
 */
#include "support/PgTls.h"

#include "league/LeagueKeeper.h"
#include "league/LeagueSchema.h"
#include "league/LeagueServer.h"

using namespace Qt::Literals::StringLiterals;
using namespace quorvel;

class TestLeagueLogin : public QObject {
    Q_OBJECT

    QString database;
    PgConnection admin;
    QTemporaryDir certificates;

    // PostgreSQL roles belong to the whole cluster, so the name carries the database's.
    // initTestCase adds the role under the same name, and the two must stay in step.
    LeagueConnection Ann(const QString& password) {
        return pgtest::HostLogin(database, u"ann_"_s + database, password);
    }

private slots:
    // One league for these tests; the server turns TLS on with the test's
    // certificate at a reload, which only connections made after it see.
    void initTestCase() {
        database = pgtest::NewDatabase();
        QCOMPARE(pgtest::ConnectAdmin(admin, database), QString());
        QCOMPARE(InitLeague(admin, LatestLeagueVersion()).failure, QString());
        QCOMPARE(AddHost(admin, u"ann_"_s + database, u"right"_s), QString());
        QVERIFY(certificates.isValid());
        QCOMPARE(pgtest::TurnOnTls(admin, certificates.path()), QString());
        // A reload takes effect some time after it is asked for, so this polls instead of looking
        // once.
        QTRY_VERIFY_WITH_TIMEOUT(pgtest::TlsIsOn(database), 30000);
    }

    void aWrongPasswordIsRefusedWithTheServersReason() {
        LeagueServer server;
        const QString why = server.Open(Ann(u"wrong"_s));
        QVERIFY2(why.contains(u"password authentication failed for user"_s), qPrintable(why));
        QVERIFY(!server.Connected());
        // The server was reached and said no. The same object must still open with the right
        // password afterwards.
        QVERIFY(server.Answered());
        QCOMPARE(server.Open(Ann(u"right"_s)), QString());
    }

    // Nobody on the port: a failure to reach it, no refusal of a server's.
    void aServerNotReachedIsNoRefusal() {
        LeagueConnection nowhere = Ann(u"right"_s);
        nowhere.settings.port = quint16(pgtest::FreePort());
        LeagueServer server;
        QVERIFY(!server.Open(nowhere).isEmpty());
        QVERIFY(!server.Answered());
    }

    void tlsChecksTheServersCertificate_data() {
        QTest::addColumn<QString>("caFile");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("refusal"); // empty: taken, over TLS
        QTest::newRow("the league's CA") << u"ca.crt"_s << u"localhost"_s << QString();
        QTest::newRow("another CA")
            << u"other.crt"_s << u"localhost"_s << u"certificate verify failed"_s;
        // The CA is the right one here, so the name is all that can fail.
        QTest::newRow("another name")
            << u"ca.crt"_s << u"127.0.0.1"_s << u"does not match host name"_s;
        QTest::newRow("no CA file there")
            << u"missing.crt"_s << u"localhost"_s << u"root certificate file"_s;
    }

    void tlsChecksTheServersCertificate() {
        QFETCH(QString, caFile);
        QFETCH(QString, server);
        QFETCH(QString, refusal);
        LeagueConnection connection = Ann(u"right"_s);
        connection.settings.tls = true;
        connection.settings.caFile = certificates.filePath(caFile);
        connection.settings.server = server;
        LeagueServer league;
        const QString why = league.Open(connection);
        if (refusal.isEmpty()) {
            QCOMPARE(why, QString());
            QCOMPARE(league.Players(FilterFor({}, {})).failure, QString());
            // A second connection looks for the host's encrypted session. `league` must still be
            // open, since a closed session leaves both views.
            PgConnection check;
            QCOMPARE(pgtest::ConnectAdmin(check, database), QString());
            QCOMPARE(check
                         .Run(u"SELECT count(*) FROM pg_stat_ssl s JOIN pg_stat_activity a"
                              u" USING (pid) WHERE s.ssl AND a.usename = $1"_s,
                              {connection.settings.user})
                         .Text(0, 0),
                     u"1"_s);
        } else {
            QVERIFY2(why.contains(refusal), qPrintable(why));
        }
    }
};

QUORVEL_PG_TEST_MAIN(TestLeagueLogin)
#include "tst_LeagueLogin.moc"
