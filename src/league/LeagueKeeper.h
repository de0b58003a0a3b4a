#pragma once

#include <QList>
#include <QString>

namespace quorvel {

class PgConnection;

// The keeper's side of a league (the quorvel-league command): its schema,
// the hosts' group role and one login role per host. Each call is one
// transaction; empty or the reason, in the server's words where it has them.

// How far init brought the schema.
struct InitOutcome {
    int from = 0;
    int to = 0;
    QString failure;
};

// Creates the league or brings it to version upTo (the latest unless a
// test asks for less); harmless when it is there already.
InitOutcome InitLeague(PgConnection& db, int upTo);

// The group role every host's login is in: one per database, so that the
// hosts of one league reach no other on the same server.
QString HostsGroup(PgConnection& db);

// Why a name cannot be a host's login; empty when it can.
QString HostNameRefusal(const QString& name);
QString AddHost(PgConnection& db, const QString& name, const QString& password);
// The login goes; the host's games stay in the league's standings.
QString RemoveHost(PgConnection& db, const QString& name);

struct HostGames {
    QString login;
    bool host = false; // false: the login was removed, its games are kept
    qint64 games = 0;
};

// A session of this database that waits for another's lock.
struct ServerWait {
    QString login;
    QString waitsFor; // the wait event
    QString seconds;
    QString blockedBy; // the sessions it waits for
};

struct LeagueStatus {
    int version = 0;
    QList<HostGames> hosts;
    QList<ServerWait> waits;
    QString failure;
};

LeagueStatus ReadLeagueStatus(PgConnection& db);

} // namespace quorvel
