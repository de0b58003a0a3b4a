#pragma once

#include <QString>
#include <QStringList>

// What the raffle shows and posts.

namespace quorvel {

struct GameState;
struct RaffleWinner;
class RoomPoster;

// "****   Bexmoor Quorvel Prize Draw   ****", posted on entering raffle mode.
QString RaffleBanner();

// "Raffle Number 2", the title box in raffle mode.
QString RaffleNumberText(int raffle);

// "2 - Tiara", or "2 - Has been awarded" once raffle 2 is over.
QString PrizeDisplay(const GameState& state, int prize);

// The winner of the last draw or redraw.
const RaffleWinner& LastRaffleWinner(const GameState& state);

// "<currentRaffle> - <name of the last winner>"
QString WinnerDisplay(const GameState& state);

// "The winner is <name>...", "Come on down! You've won <prize>",
// "WTG <name>", for the last winner.
QStringList WinnerLines(const GameState& state);

// The nine lines of the redraw countdown.
QStringList RedrawLines();

// "Raffle winners were:", "<name> - <prize>" for each winner (a pause of
// delayLevel after each), the list's end line.
void PostRaffleWinners(const GameState& state, RoomPoster& room);

} // namespace quorvel
