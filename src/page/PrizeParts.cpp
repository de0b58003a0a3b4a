#include "PrizeParts.h"

#include "game/model/GameState.h"

#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

QJsonArray WinnersPart(const GameState& state, int places) {
    QJsonArray winners;
    for (int place = 1; place <= places; ++place)
        winners.append(QJsonObject{{u"place"_s, place},
                                   {u"name"_s, state.players[place].name},
                                   {u"prize"_s, state.placeWinners[place].prize}});
    return winners;
}

QJsonArray RafflesPart(const GameState& state) {
    QJsonArray raffles;
    for (int raffle = 1; raffle <= state.raffleWinnerCount; ++raffle) {
        const RaffleWinner& winner = state.raffleWinners[raffle];
        raffles.append(QJsonObject{{u"name"_s, winner.name}, {u"prize"_s, winner.prize}});
    }
    return raffles;
}

} // namespace quorvel
