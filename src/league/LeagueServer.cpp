/*
 * Keeps at most one connection to the league and hands it to the functions that read and write
 * there. Open tries a new connection on the side and stores it only once the schema's version is
 * accepted, so until then the other calls answer "not connected" or an empty login. A failed Open
 * leaves no connection to ask, which is why a separate flag remembers whether the server had
 * answered.
 */
#include "LeagueServer.h"

#include "LeagueGameRead.h"
#include "LeagueReads.h"
#include "LeagueSchema.h"
#include "LeagueWrites.h"
#include "PgConnection.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// A server that takes the connection and then says nothing is given up on
// after this long, at the connection and on a sent statement alike.
constexpr int kSilentSeconds = 10;

// One limit serves in two units: connect_timeout takes seconds ("10"), tcp_user_timeout
// milliseconds ("10000").
QList<std::pair<QString, QString>> KeywordsOf(const LeagueConnection& connection) {
    const LeagueSettings& settings = connection.settings;
    QList<std::pair<QString, QString>> keywords{
        {u"host"_s, settings.server},
        {u"port"_s, QString::number(settings.port)},
        {u"user"_s, settings.user},
        {u"password"_s, connection.password},
        {u"connect_timeout"_s, QString::number(kSilentSeconds)},
        {u"tcp_user_timeout"_s, QString::number(kSilentSeconds * 1000)},
        {u"keepalives_idle"_s, QString::number(kSilentSeconds)},
        {u"application_name"_s, u"quorvel"_s},
        // Off: encrypted when the server offers it, its certificate unchecked.
        {u"sslmode"_s, settings.tls ? u"verify-full"_s : u"prefer"_s},
    };
    // Left out when empty, so that libpq finds the database by its own defaults.
    if (!settings.database.isEmpty())
        keywords << std::pair(u"dbname"_s, settings.database);
    if (settings.tls && !settings.caFile.isEmpty())
        keywords << std::pair(u"sslrootcert"_s, settings.caFile);
    return keywords;
}

} // namespace

// Defined here, where PgConnection is a complete type, as the unique_ptr needs that to delete it.
LeagueServer::LeagueServer() = default;
LeagueServer::~LeagueServer() = default;

// Drops the old connection first, even if the new attempt then fails. Each early return destroys
// the local connection and so closes it.
QString LeagueServer::Open(const LeagueConnection& given) {
    Close();
    auto opened = std::make_unique<PgConnection>();
    if (const QString why = opened->Connect(KeywordsOf(given)); !why.isEmpty()) {
        // A server that asked for the password was reached, so the failure was its answer.
        refusedOpen = opened->AskedForPassword();
        return why;
    }
    QString why;
    const std::optional<int> version = LeagueVersion(*opened, why);
    // Set before both checks below, since either may return: a connection still up means the
    // server answered, whether the version could not be read or was refused.
    refusedOpen = opened->Connected();
    if (!version)
        return why;
    if (why = VersionRefusal(*version); !why.isEmpty())
        return why;
    refusedOpen = false;
    connection = std::move(opened);
    return {};
}

void LeagueServer::Close() {
    connection.reset();
    refusedOpen = false;
}

bool LeagueServer::Connected() const {
    return connection && connection->Connected();
}

// Either the last Open was refused by a server that had answered, or the connection still stands
// after a failed statement.
bool LeagueServer::Answered() const {
    return refusedOpen || Connected();
}

// Asks the server on each call; empty without a connection or when the statement fails.
QString LeagueServer::Login() const {
    if (!connection)
        return {};
    const PgRows rows = connection->Run(u"SELECT current_user"_s);
    return rows ? rows.Text(0, 0) : QString();
}

QString LeagueServer::PutGame(const SharedGame& game) {
    if (!connection)
        return u"not connected"_s;
    return PutLeagueGame(*connection, game);
}

// Either the list is set and the reason empty, or the list is missing and the reason says why. The
// reads below keep to the same form.
HistoryRead<QList<PlayerStanding>> LeagueServer::Players(const GameFilter& filter) {
    if (!connection)
        return {std::nullopt, u"not connected"_s};
    QString why;
    std::optional<QList<PlayerStanding>> players = ReadLeaguePlayers(*connection, filter, why);
    return {std::move(players), why};
}

HistoryRead<QList<GameSummary>> LeagueServer::Games(const GameFilter& filter) {
    if (!connection)
        return {std::nullopt, u"not connected"_s};
    QString why;
    std::optional<QList<GameSummary>> games = ReadLeagueGames(*connection, filter, why);
    return {std::move(games), why};
}

HistoryRead<QList<GameSummary>> LeagueServer::PlayerGames(const GameFilter& filter,
                                                          qint64 playerId) {
    if (!connection)
        return {std::nullopt, u"not connected"_s};
    QString why;
    std::optional<QList<GameSummary>> games =
        ReadLeaguePlayerGames(*connection, filter, playerId, why);
    return {std::move(games), why};
}

HistoryRead<GameDetail> LeagueServer::Game(qint64 gameId) {
    if (!connection)
        return {std::nullopt, u"not connected"_s};
    QString why;
    std::optional<GameDetail> game = ReadLeagueGame(*connection, gameId, why);
    return {std::move(game), why};
}

} // namespace quorvel
