/*
 * Runs the quorvel-league command line: it parses the arguments, checks the command and its number
 * of words, connects, and hands over to one function per command. Those functions leave the
 * database work to the league's own calls, which give a failure as text, empty when all went well.
 * Results go to `out` and complaints to `err`, and the returned code tells success, failure and
 * wrong usage apart. Wrong usage and help are settled before a connection is made.
 */
#include "LeagueTool.h"

#include "league/LeagueConnection.h"
#include "league/LeagueKeeper.h"
#include "league/LeagueSchema.h"
#include "league/PgConnection.h"

#include <QCommandLineParser>
#include <QRandomGenerator>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

const QString kUsage =
    u"Usage: quorvel-league [-d CONNECTION] COMMAND\n"
    u"Sets up and keeps a league of Quorvel hosts on a PostgreSQL server.\n"
    u"\n"
    u"Commands:\n"
    u"  init              create the league's schema and roles, or bring them up to date\n"
    u"  add-host NAME     add a host's login and print its password once\n"
    u"                    (or take it from QUORVEL_LEAGUE_PASSWORD)\n"
    u"  remove-host NAME  remove a host's login; its games stay in the standings\n"
    u"  status            the schema's version, the hosts and their games, what waits\n"
    u"\n"
    u"Options:\n"
    u"  -d, --dbname CONNECTION  a connection string (\"host=... dbname=...\" or a URI);\n"
    u"                           otherwise libpq's PGHOST, PGPORT, PGDATABASE, PGUSER,\n"
    u"                           PGPASSWORD and ~/.pgpass\n"
    u"  -h, --help               show this help\n"_s;

// 24 letters and digits from the system's random source: 142 bits.
QString NewPassword() {
    static constexpr QStringView kAlphabet =
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString password;
    // bounded() leaves out its upper bound, so the index runs from 0 to 61. Each of the 62
    // characters is worth about 5.95 bits, and 24 of them just over 142.
    for (int i = 0; i < 24; ++i)
        password += kAlphabet[QRandomGenerator::system()->bounded(int(kAlphabet.size()))];
    return password;
}

// Returns the exit code, so that a command can report and leave in one statement.
int Failed(QTextStream& err, const QString& why) {
    err << u"quorvel-league: "_s << why << u'\n';
    return kToolFailed;
}

int Init(PgConnection& db, QTextStream& out, QTextStream& err) {
    const InitOutcome outcome = InitLeague(db, LatestLeagueVersion());
    if (!outcome.failure.isEmpty())
        return Failed(err, outcome.failure);
    // Equal versions mean that nothing had to be brought up to date, which counts as success too.
    if (outcome.from == outcome.to)
        out << u"The league is up to date: schema version %1.\n"_s.arg(outcome.to);
    else
        out << u"The league's schema went from version %1 to %2.\n"_s.arg(outcome.from)
                   .arg(outcome.to);
    return kToolDone;
}

int AddHostCommand(PgConnection& db, const QString& name, QTextStream& out, QTextStream& err) {
    // An unset variable and an empty one both read as an empty string, and a password is then made
    // here.
    const QString given = qEnvironmentVariable(kLeaguePasswordVariable);
    const QString password = given.isEmpty() ? NewPassword() : given;
    if (const QString why = AddHost(db, name, password); !why.isEmpty())
        return Failed(err, why);
    // A made password is printed here and nowhere else, once the host has been added; a given one
    // is not repeated. Passing both values to one arg() call keeps a % sign in the name from being
    // taken for a placeholder.
    if (given.isEmpty())
        out << u"Host %1 added. Password (shown this once): %2\n"_s.arg(name, password);
    else
        out << u"Host %1 added, with the password of %2.\n"_s.arg(
            name, QString::fromLatin1(kLeaguePasswordVariable));
    return kToolDone;
}

int RemoveHostCommand(PgConnection& db, const QString& name, QTextStream& out, QTextStream& err) {
    if (const QString why = RemoveHost(db, name); !why.isEmpty())
        return Failed(err, why);
    out << u"Host %1 removed; its games stay in the league.\n"_s.arg(name);
    return kToolDone;
}

int Status(PgConnection& db, QTextStream& out, QTextStream& err) {
    const LeagueStatus status = ReadLeagueStatus(db);
    if (!status.failure.isEmpty())
        return Failed(err, status.failure);
    out << u"Schema version %1 (this program knows %2)\n"_s.arg(status.version)
               .arg(LatestLeagueVersion());
    // Version 0 stands for a server without a league. That is an answer and not a failure, so the
    // code is still kToolDone.
    if (status.version == 0) {
        out << u"No league here yet: run quorvel-league init\n"_s;
        return kToolDone;
    }
    out << u"Hosts:%1\n"_s.arg(status.hosts.isEmpty() ? u" none"_s : QString());
    // A host whose login is gone is still listed with its games, marked as removed.
    for (const HostGames& host : status.hosts)
        out << u"  %1  %2 games%3\n"_s.arg(host.login)
                   .arg(host.games)
                   .arg(host.host ? QString() : u" (login removed)"_s);
    out << u"Waiting:%1\n"_s.arg(status.waits.isEmpty() ? u" nothing"_s : QString());
    for (const ServerWait& wait : status.waits)
        out << u"  %1 for %2 s on %3, behind session %4\n"_s.arg(wait.login, wait.seconds,
                                                                 wait.waitsFor, wait.blockedBy);
    return kToolDone;
}

} // namespace

int RunLeagueTool(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    const QCommandLineOption connection({u"d"_s, u"dbname"_s}, {}, u"connection"_s);
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    parser.addOption(connection);
    parser.addOption(help);
    // parse() takes the first element for the program's name, so one is put before `arguments`,
    // which must come without it. It returns false on an error, which leaves the message and the
    // exit code to this function.
    if (!parser.parse(QStringList{u"quorvel-league"_s} + arguments)) {
        err << u"quorvel-league: "_s << parser.errorText() << u"\n\n"_s << kUsage;
        return kToolUsage;
    }
    // Comes before the check of the command, so that --help works without one.
    if (parser.isSet(help)) {
        out << kUsage;
        return kToolDone;
    }
    const QStringList words = parser.positionalArguments();
    // value(0) gives an empty string when there are no words, which matches no command.
    const QString command = words.value(0);
    const bool named = command == u"add-host"_s || command == u"remove-host"_s;
    const bool plain = command == u"init"_s || command == u"status"_s;
    // "add-host anna" passes with two words and "status" with one; "add-host" alone or "status
    // now" gets the usage text.
    if (!(named && words.size() == 2) && !(plain && words.size() == 1)) {
        err << kUsage;
        return kToolUsage;
    }
    PgConnection db;
    // libpq uses the fallback name only when no application name is set elsewhere. Without -d it
    // is the sole keyword passed, and the rest comes from libpq's own settings.
    QList<std::pair<QString, QString>> keywords{
        {u"fallback_application_name"_s, u"quorvel-league"_s}};
    if (parser.isSet(connection))
        keywords << std::pair(u"dbname"_s, parser.value(connection));
    if (const QString why = db.Connect(keywords); !why.isEmpty())
        return Failed(err, why);
    if (command == u"init"_s)
        return Init(db, out, err);
    if (command == u"status"_s)
        return Status(db, out, err);
    if (command == u"add-host"_s)
        return AddHostCommand(db, words[1], out, err);
    // Only remove-host is left here, and the check above has made sure of its second word.
    return RemoveHostCommand(db, words[1], out, err);
}

} // namespace quorvel
