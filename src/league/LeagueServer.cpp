#include "LeagueServer.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

class PgConnection {};

LeagueServer::LeagueServer() = default;
LeagueServer::~LeagueServer() = default;

QString LeagueServer::Open(const LeagueConnection&) {
    return u"not built yet"_s;
}

void LeagueServer::Close() {
    connection.reset();
}

bool LeagueServer::Connected() const {
    return false;
}

QString LeagueServer::Login() const {
    return {};
}

QString LeagueServer::PutGame(const SharedGame&) {
    return u"not built yet"_s;
}

HistoryRead<QList<PlayerStanding>> LeagueServer::Players(const GameFilter&) {
    return {std::nullopt, u"not built yet"_s};
}

HistoryRead<QList<GameSummary>> LeagueServer::Games(const GameFilter&) {
    return {std::nullopt, u"not built yet"_s};
}

} // namespace quorvel
