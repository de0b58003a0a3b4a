#pragma once

#include <QStringList>

#include <optional>

namespace quorvel {

class PgConnection;

// The statements that lead the league's schema from one version to the
// next; "%1" in them stands for the hosts' group role, quoted.
using LeagueMigration = QStringList;

// The league's tables, in a schema of their own, version by version from
// the first. A new version appends its step; a step once released is never
// changed.
QList<LeagueMigration> LeagueMigrations();
int LatestLeagueVersion();

// The schema's version as the server holds it (0: no league here yet), or
// none with the server's words in why.
std::optional<int> LeagueVersion(PgConnection& db, QString& why);

// Why a host's program cannot use the league of that version; empty when it can.
QString VersionRefusal(int version);

} // namespace quorvel
