/*
 * Sets up and looks after a league database on PostgreSQL: it brings the schema up to a version,
 * creates and drops the hosts' logins, and reports hosts and lock waits. The hosts are members of
 * one group role named after the database; InitLeague creates it and AddHost refuses to work
 * without it, so an init comes first. InitLeague, AddHost and RemoveHost each work inside one
 * transaction, whose body returns an empty string for success or else the words to show.
 */
#include "LeagueKeeper.h"

#include "LeagueSchema.h"
#include "PgConnection.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// Two inits at once take turns (any number held by this program alone).
constexpr QStringView kInitLock = u"SELECT pg_advisory_xact_lock(7265726976)";

// Role names are at most 63 bytes.
constexpr qsizetype kLongestRole = 63;

// Serves statements whose rows do not matter: an empty text means that the statement succeeded.
QString Ran(const PgRows& rows) {
    return rows.failure;
}

// The statements of one step, each its own so that the server's words name
// the one that failed.
QString Step(PgConnection& db, const LeagueMigration& step, const QString& group) {
    for (const QString& sql : step) {
        // QString::arg logs a warning when there is no marker to fill, so statements without %1 go
        // as they are. The group arrives already quoted as an identifier.
        if (const QString why = Ran(db.Run(sql.contains(u"%1"_s) ? sql.arg(group) : sql));
            !why.isEmpty())
            return why;
    }
    return {};
}

// The role is created only when it is missing, but the rights to connect are set again on every
// init.
QString EnsureGroup(PgConnection& db, const QString& group) {
    const PgRows found = db.Run(u"SELECT 1 FROM pg_roles WHERE rolname = $1"_s, {group});
    if (!found)
        return found.failure;
    if (found.Count() == 0) {
        if (const QString why =
                Ran(db.Run(u"CREATE ROLE "_s + db.Identifier(group) + u" NOLOGIN"_s));
            !why.isEmpty())
            return why;
    }
    // Only the league's hosts (and the database's owner) may connect.
    const PgRows database = db.Run(u"SELECT current_database()"_s);
    if (!database)
        return database.failure;
    const QString name = db.Identifier(database.Text(0, 0));
    // PostgreSQL lets PUBLIC connect to a new database, so the grant below would restrict nothing
    // without this revoke.
    if (const QString why =
            Ran(db.Run(u"REVOKE CONNECT ON DATABASE "_s + name + u" FROM PUBLIC"_s));
        !why.isEmpty())
        return why;
    return Ran(db.Run(u"GRANT CONNECT ON DATABASE "_s + name + u" TO "_s + db.Identifier(group)));
}

// The lock comes before anything is read and lasts until the transaction ends. A second init waits
// here and then finds the version that the first one committed, so it does not repeat the steps.
QString Migrate(PgConnection& db, int upTo, InitOutcome& outcome) {
    if (const QString why = Ran(db.Run(kInitLock.toString())); !why.isEmpty())
        return why;
    const QString group = HostsGroup(db);
    // HostsGroup answers a failed query with an empty name, so the reason is taken from the
    // connection.
    if (group.isEmpty())
        return db.LastError();
    // The ending _hosts takes 6 bytes, so a database name of up to 57 bytes passes. Bytes count,
    // not characters: an é takes 2. The server would cut a longer name, and the lookup in
    // EnsureGroup would then no longer match it.
    if (group.toUtf8().size() > kLongestRole)
        return u"the database's name is too long to name the hosts' role %1"_s.arg(group);
    if (const QString why = EnsureGroup(db, group); !why.isEmpty())
        return why;
    for (const QString& sql :
         {u"CREATE SCHEMA IF NOT EXISTS league"_s,
          u"CREATE TABLE IF NOT EXISTS league.schema_version (version integer NOT NULL)"_s}) {
        if (const QString why = Ran(db.Run(sql)); !why.isEmpty())
            return why;
    }
    QString why;
    const std::optional<int> found = LeagueVersion(db, why);
    if (!found)
        return why;
    outcome.from = outcome.to = *found;
    const QList<LeagueMigration> steps = LeagueMigrations();
    // A schema newer than the steps known here is refused before any step runs.
    if (*found > steps.size())
        return VersionRefusal(*found);
    upTo = std::min(upTo, int(steps.size()));
    const QString quotedGroup = db.Identifier(group);
    // The version is the number of steps done and so also the index of the next one: with 2 found
    // and upTo 4, steps[2] and steps[3] run.
    for (int step = *found; step < upTo; ++step) {
        if (why = Step(db, steps[step], quotedGroup); !why.isEmpty())
            return why;
    }
    // With no step to run the stored version stays, so an upTo below it does not lower it.
    if (upTo <= *found)
        return {};
    outcome.to = upTo;
    // Deleting before the insert keeps a single row in the table.
    if (why = Ran(db.Run(u"DELETE FROM league.schema_version"_s)); !why.isEmpty())
        return why;
    return Ran(db.Run(u"INSERT INTO league.schema_version (version) VALUES ($1)"_s,
                      {QString::number(upTo)}));
}

// Whether the role is one of the group's members, a host's login.
std::optional<bool> IsHost(PgConnection& db, const QString& name, QString& why) {
    const PgRows rows = db.Run(u"SELECT 1 FROM pg_auth_members m"
                               u" JOIN pg_roles r ON r.oid = m.member"
                               u" JOIN pg_roles g ON g.oid = m.roleid"
                               u" WHERE r.rolname = $1 AND g.rolname = $2"_s,
                               {name, HostsGroup(db)});
    if (!rows) {
        why = rows.failure;
        return std::nullopt;
    }
    return rows.Count() > 0;
}

} // namespace

InitOutcome InitLeague(PgConnection& db, int upTo) {
    InitOutcome outcome;
    outcome.failure = db.Transaction([&] { return Migrate(db, upTo, outcome); });
    return outcome;
}

// For a database named cup this gives cup_hosts. The name is unquoted, fit for comparing with
// rolname; SQL text needs Identifier around it.
QString HostsGroup(PgConnection& db) {
    const PgRows rows = db.Run(u"SELECT current_database()"_s);
    return rows ? rows.Text(0, 0) + u"_hosts"_s : QString();
}

QString HostNameRefusal(const QString& name) {
    static const QRegularExpression kLogin(u"^[A-Za-z_][A-Za-z0-9_-]*$"_s);
    if (!kLogin.match(name).hasMatch())
        return u"a host's name is letters, digits, _ and -, and starts with a letter or _"_s;
    // The pattern above admits ASCII alone, so characters and bytes are the same number here.
    if (name.size() > kLongestRole)
        return u"a host's name is at most %1 characters"_s.arg(kLongestRole);
    if (name.startsWith(u"pg_"_s, Qt::CaseInsensitive))
        return u"names that start with pg_ are the server's own"_s;
    return {};
}

QString AddHost(PgConnection& db, const QString& name, const QString& password) {
    if (const QString why = HostNameRefusal(name); !why.isEmpty())
        return why;
    return db.Transaction([&]() -> QString {
        const QString group = HostsGroup(db);
        // One query settles two questions. A row with the new name means that it is taken, even if
        // it is the group's own; after the loop a remaining row can only be the group, and no row
        // means that no init has run.
        const PgRows roles =
            db.Run(u"SELECT rolname FROM pg_roles WHERE rolname IN ($1, $2)"_s, {group, name});
        if (!roles)
            return roles.failure;
        for (int row = 0; row < roles.Count(); ++row) {
            if (roles.Text(row, 0) == name)
                return u"a role named %1 exists already"_s.arg(name);
        }
        if (roles.Count() == 0)
            return u"no league on this database: run quorvel-league init"_s;
        const std::optional<QString> verifier = db.EncryptedPassword(name, password);
        if (!verifier)
            return db.LastError();
        // CREATE ROLE takes no parameters: the name and the verifier are
        // quoted by libpq, and the password itself is never sent.
        return Ran(db.Run(u"CREATE ROLE "_s + db.Identifier(name) + u" LOGIN IN ROLE "_s +
                          db.Identifier(group) + u" PASSWORD "_s + db.Literal(*verifier)));
    });
}

QString RemoveHost(PgConnection& db, const QString& name) {
    return db.Transaction([&]() -> QString {
        QString why;
        const std::optional<bool> host = IsHost(db, name, why);
        if (!host)
            return why;
        // DROP ROLE would take any role that this login may drop, so membership in the hosts'
        // group is checked first.
        if (!*host)
            return u"%1 is not a host of this league"_s.arg(name);
        return Ran(db.Run(u"DROP ROLE "_s + db.Identifier(name)));
    });
}

LeagueStatus ReadLeagueStatus(PgConnection& db) {
    LeagueStatus status;
    const std::optional<int> version = LeagueVersion(db, status.failure);
    if (!version)
        return status;
    status.version = *version;
    // At version 0 no step has run, so the league.games table read below cannot be counted on.
    if (*version == 0)
        return status;
    // The FULL JOIN keeps both sides: a host who has sent nothing appears with 0 games, and a
    // login that has games but is no longer in the group appears with false in the second column.
    const PgRows hosts =
        db.Run(u"SELECT coalesce(h.rolname::text, g.login), h.rolname IS NOT NULL,"
               u" coalesce(g.games, 0)"
               u" FROM (SELECT r.rolname FROM pg_auth_members m"
               u" JOIN pg_roles r ON r.oid = m.member JOIN pg_roles o ON o.oid = m.roleid"
               u" WHERE o.rolname = $1) h"
               u" FULL JOIN (SELECT login, count(*) AS games FROM league.games GROUP BY login) g"
               u" ON g.login = h.rolname ORDER BY 1"_s,
               {HostsGroup(db)});
    if (!hosts) {
        status.failure = hosts.failure;
        return status;
    }
    for (int row = 0; row < hosts.Count(); ++row)
        status.hosts << HostGames{hosts.Text(row, 0), hosts.Text(row, 1) == u"t"_s,
                                  hosts.Number(row, 2)};
    // The seconds count from the start of the waiting query, not from the start of the wait, and
    // the oldest query comes first. The last column lists the process ids that block it.
    const PgRows waits = db.Run(u"SELECT coalesce(usename::text, ''), coalesce(wait_event, ''),"
                                u" round(extract(epoch FROM now() - query_start))::text,"
                                u" array_to_string(pg_blocking_pids(pid), ', ')"
                                u" FROM pg_stat_activity WHERE datname = current_database()"
                                u" AND wait_event_type = 'Lock' ORDER BY query_start"_s);
    // The version and the hosts read so far stay in the status beside the failure.
    if (!waits) {
        status.failure = waits.failure;
        return status;
    }
    for (int row = 0; row < waits.Count(); ++row)
        status.waits << ServerWait{waits.Text(row, 0), waits.Text(row, 1), waits.Text(row, 2),
                                   waits.Text(row, 3)};
    return status;
}

} // namespace quorvel
