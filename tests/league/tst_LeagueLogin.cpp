#include "support/PgCluster.h"

#include "league/LeagueKeeper.h"
#include "league/LeagueSchema.h"
#include "league/LeagueServer.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using namespace quorvel;

namespace {

bool Openssl(const QString& folder, const QStringList& arguments) {
    QProcess openssl;
    openssl.setWorkingDirectory(folder);
    openssl.start(u"openssl"_s, arguments);
    return openssl.waitForFinished(30000) && openssl.exitCode() == 0;
}

// A CA of the test's own and a certificate for "localhost" signed by it;
// and a second CA that signed nothing.
bool MakeCertificates(const QString& folder) {
    const QStringList key{u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s, u"ec_paramgen_curve:prime256v1"_s,
                          u"-nodes"_s};
    QFile extensions(folder + u"/server.ext"_s);
    return extensions.open(QIODevice::WriteOnly) &&
           extensions.write("subjectAltName=DNS:localhost\n") > 0 && (extensions.close(), true) &&
           Openssl(folder,
                   QStringList{u"req"_s, u"-x509"_s} + key +
                       QStringList{u"-keyout"_s, u"ca.key"_s, u"-out"_s, u"ca.crt"_s, u"-days"_s,
                                   u"2"_s, u"-subj"_s, u"/CN=League Test CA"_s}) &&
           Openssl(folder, QStringList{u"req"_s, u"-x509"_s} + key +
                               QStringList{u"-keyout"_s, u"other.key"_s, u"-out"_s, u"other.crt"_s,
                                           u"-days"_s, u"2"_s, u"-subj"_s, u"/CN=Another CA"_s}) &&
           Openssl(folder, QStringList{u"req"_s} + key +
                               QStringList{u"-keyout"_s, u"server.key"_s, u"-out"_s,
                                           u"server.csr"_s, u"-subj"_s, u"/CN=localhost"_s}) &&
           Openssl(folder, {u"x509"_s, u"-req"_s, u"-in"_s, u"server.csr"_s, u"-CA"_s, u"ca.crt"_s,
                            u"-CAkey"_s, u"ca.key"_s, u"-CAcreateserial"_s, u"-out"_s,
                            u"server.crt"_s, u"-days"_s, u"2"_s, u"-extfile"_s, u"server.ext"_s});
}

// The server reads its key as the user it runs as, who owns its data.
bool HandToTheServer(PgConnection& admin, const QString& folder) {
    const PgRows data = admin.Run(u"SHOW data_directory"_s);
    struct stat owner {};
    if (!data || stat(data.Text(0, 0).toLocal8Bit().constData(), &owner) != 0)
        return false;
    for (const QString& path :
         QStringList{folder, folder + u"/server.key"_s, folder + u"/server.crt"_s}) {
        if (chown(path.toLocal8Bit().constData(), owner.st_uid, owner.st_gid) != 0)
            return false;
    }
    return chmod((folder + u"/server.key"_s).toLocal8Bit().constData(), 0600) == 0;
}

} // namespace

class TestLeagueLogin : public QObject {
    Q_OBJECT

    QString database;
    PgConnection admin;
    QTemporaryDir certificates;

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
        const QString folder = certificates.path();
        QVERIFY(MakeCertificates(folder));
        QVERIFY(HandToTheServer(admin, folder));
        for (const auto& [name, value] : {std::pair(u"ssl_cert_file"_s, u"/server.crt"_s),
                                          std::pair(u"ssl_key_file"_s, u"/server.key"_s)})
            QCOMPARE(
                admin.Run(u"ALTER SYSTEM SET "_s + name + u" = "_s + admin.Literal(folder + value))
                    .failure,
                QString());
        QCOMPARE(admin.Run(u"ALTER SYSTEM SET ssl = on"_s).failure, QString());
        QCOMPARE(admin.Run(u"SELECT pg_reload_conf()"_s).failure, QString());
        QTRY_COMPARE_WITH_TIMEOUT(
            [&] {
                PgConnection probe;
                if (!pgtest::ConnectAdmin(probe, database).isEmpty())
                    return QString();
                return probe.Run(u"SHOW ssl"_s).Text(0, 0);
            }(),
            u"on"_s, 30000);
    }

    void aWrongPasswordIsRefusedWithTheServersReason() {
        LeagueServer server;
        const QString why = server.Open(Ann(u"wrong"_s));
        QVERIFY2(why.contains(u"password authentication failed for user"_s), qPrintable(why));
        QVERIFY(!server.Connected());
        QCOMPARE(server.Open(Ann(u"right"_s)), QString());
    }

    void tlsChecksTheServersCertificate_data() {
        QTest::addColumn<QString>("caFile");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("refusal"); // empty: taken, over TLS
        QTest::newRow("the league's CA") << u"ca.crt"_s << u"localhost"_s << QString();
        QTest::newRow("another CA")
            << u"other.crt"_s << u"localhost"_s << u"certificate verify failed"_s;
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
