#include "support/PgCluster.h"

#include "leaguesync/LeagueSync.h"

#include <QCoreApplication>

// Sends the outbox of a history file to the test's cluster until it is
// killed: league_sender HISTORY DATABASE LOGIN, the password in
// QUORVEL_LEAGUE_PASSWORD.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
        return 2;
    quorvel::LeagueConnection connection = pgtest::HostLogin(
        arguments[2], arguments[3], qEnvironmentVariable(quorvel::kLeaguePasswordVariable));
    connection.settings.send = true;
    quorvel::LeagueSync sync(arguments[1]);
    sync.Configure(connection);
    return QCoreApplication::exec();
}
