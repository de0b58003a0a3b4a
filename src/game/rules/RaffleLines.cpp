/*
 * Turns the raffle state into texts for display and for the room; only PostRaffleWinners sends
 * anything itself. WinnerDisplay and WinnerLines both read the entry at raffleWinnerCount, so
 * after a redraw they show the replacement. The prize in WinnerLines is the one stored with the
 * winner at the draw, not looked up again.
 */
#include "RaffleLines.h"

#include "ListEndLine.h"
#include "RoomPoster.h"
#include "game/model/GameState.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

bool IsRafflePrize(int prize) {
    return prize >= 1 && prize <= kMaxRafflePrizes;
}

} // namespace

QString RaffleBanner() {
    return u"****   Bexmoor Quorvel Prize Draw   ****"_s;
}

QString RaffleNumberText(int raffle) {
    return u"Raffle Number "_s + QString::number(raffle);
}

QString PrizeDisplay(const GameState& state, int prize) {
    QString shown;
    // A number outside the prize table leaves the text empty: 0 gives "0 - ".
    if (IsRafflePrize(prize))
        shown =
            state.raffleAwarded[prize] ? u"Has been awarded"_s : state.rafflePrizes[prize].prize;
    return QString::number(prize) + u" - "_s + shown;
}

const RaffleWinner& LastRaffleWinner(const GameState& state) {
    // Before the first draw this is entry 0, which the draws leave alone, as they store winners
    // from 1.
    return state.raffleWinners[qBound(0, int(state.raffleWinnerCount), kMaxRafflePrizes)];
}

QString WinnerDisplay(const GameState& state) {
    // The number and the name come from separate fields, so they belong together only until
    // currentRaffle moves on.
    return QString::number(state.currentRaffle) + u" - "_s + LastRaffleWinner(state).name;
}

QStringList WinnerLines(const GameState& state) {
    const RaffleWinner& winner = LastRaffleWinner(state);
    return {u"The winner is "_s + winner.name + u"..."_s,
            u"Come on down! You've won "_s + winner.prize, u"WTG "_s + winner.name};
}

QStringList RedrawLines() {
    return {u"**   REDRAWING   **"_s, u"*****   5   *****"_s, u"****   4   ****"_s,
            u"***   3   ***"_s,       u"**   2   **"_s,       u"*   1   *"_s,
            u"************"_s,        u"*  REDRAW  *"_s,      u"************"_s};
}

void PostRaffleWinners(const GameState& state, RoomPoster& room) {
    room.Post(u"Raffle winners were:"_s);
    for (int w = 1; w <= state.raffleWinnerCount; ++w) {
        const RaffleWinner& winner = state.raffleWinners[w];
        room.Post(winner.name + u" - "_s + winner.prize);
        // Events run during the pause, so winner is not used after it and the loop reads the count
        // anew.
        room.Pause(state.delayLevel);
    }
    room.Post(ListEndLine());
}

} // namespace quorvel
