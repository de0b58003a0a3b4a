#pragma once

#include "league/LeagueConnection.h"
#include "league/PgConnection.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A test against a real PostgreSQL server of its own. QUORVEL_PG_TEST_MAIN
// runs the test's program again under Debian's pg_virtualenv -t: a
// throwaway cluster in a temporary folder (as root too, without the
// system's cluster), on a free port, with PGHOST, PGPORT, PGUSER (the
// superuser), PGPASSWORD and PGDATABASE set, gone when the test ends. A
// missing pg_virtualenv fails the test; a PGHOST of the developer's own is
// never used.
namespace pgtest {

inline constexpr char kInCluster[] = "QUORVEL_PG_CLUSTER";

inline int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(probe);
    return bound ? ntohs(address.sin_port) : 0;
}

// The test's program once more, inside a cluster; its exit status.
inline int RunInCluster(const QStringList& arguments) {
    QProcess cluster;
    cluster.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kInCluster), QStringLiteral("1"));
    environment.insert(QStringLiteral("PGPORT"), QString::number(FreePort()));
    cluster.setProcessEnvironment(environment);
    cluster.start(QStringLiteral("pg_virtualenv"), QStringList{QStringLiteral("-t")} + arguments);
    if (!cluster.waitForStarted()) {
        qCritical("pg_virtualenv could not be started (postgresql-common): %s",
                  qPrintable(cluster.errorString()));
        return 1;
    }
    cluster.waitForFinished(-1);
    return cluster.exitStatus() == QProcess::NormalExit ? cluster.exitCode() : 1;
}

// The superuser's connection to a database of the cluster.
inline QString ConnectAdmin(quorvel::PgConnection& db, const QString& database) {
    return db.Connect({{QStringLiteral("dbname"), database}});
}

// A new empty database for one test, so that no test sees another's league.
inline QString NewDatabase() {
    static int made = 0;
    const QString name = QStringLiteral("league_%1_%2").arg(getpid()).arg(++made);
    quorvel::PgConnection admin;
    if (ConnectAdmin(admin, QStringLiteral("postgres")).isEmpty())
        static_cast<void>(admin.Run(QStringLiteral("CREATE DATABASE ") + admin.Identifier(name)));
    return name;
}

// How a host's program reaches the cluster: no TLS unless asked for.
inline quorvel::LeagueConnection HostLogin(const QString& database, const QString& login,
                                           const QString& password) {
    quorvel::LeagueConnection connection;
    connection.settings.server = qEnvironmentVariable("PGHOST");
    connection.settings.port = quint16(qEnvironmentVariableIntValue("PGPORT"));
    connection.settings.database = database;
    connection.settings.user = login;
    connection.settings.tls = false;
    connection.password = password;
    return connection;
}

} // namespace pgtest

#define QUORVEL_PG_TEST_MAIN(TestObject)                                                           \
    int main(int argc, char* argv[]) {                                                             \
        QCoreApplication app(argc, argv);                                                          \
        if (!qEnvironmentVariableIsSet(pgtest::kInCluster))                                        \
            return pgtest::RunInCluster(app.arguments());                                          \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
