#include "LeagueSync.h"

namespace quorvel {

LeagueSync::LeagueSync(QString, QObject* parent) : QObject(parent) {}

LeagueSync::~LeagueSync() = default;

void LeagueSync::Configure(const LeagueConnection&) {}

void LeagueSync::SendEarlierGames() {}

void LeagueSync::TestConnection(const LeagueConnection&) {
    emit ConnectionTested(QStringLiteral("not built yet"));
}

void LeagueSync::ReadPlayers(const GameFilter&) {
    emit PlayersRead({std::nullopt, QStringLiteral("not built yet")});
}

void LeagueSync::ReadGames(const GameFilter&) {
    emit GamesRead({std::nullopt, QStringLiteral("not built yet")});
}

LeagueState LeagueSync::State() const {
    return {};
}

} // namespace quorvel
