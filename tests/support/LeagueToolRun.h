#pragma once

#include "support/PgCluster.h"

// The real quorvel-league (QUORVEL_LEAGUE_BINARY, set by the test's target)
// on the test's cluster, as its superuser.
namespace pgtest {

struct ToolRun {
    int status = -1;
    QString out;
    QString err;
};

// On database; a password given goes in QUORVEL_LEAGUE_PASSWORD, never on the
// command line.
inline ToolRun Tool(const QString& database, const QStringList& arguments,
                    const QString& password = {}) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PGDATABASE"), database);
    environment.remove(QString::fromLatin1(quorvel::kLeaguePasswordVariable));
    if (!password.isEmpty())
        environment.insert(QString::fromLatin1(quorvel::kLeaguePasswordVariable), password);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(QUORVEL_LEAGUE_BINARY), arguments);
    if (!tool.waitForFinished(60000))
        return {};
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
            QString::fromUtf8(tool.readAllStandardError())};
}

} // namespace pgtest
