#pragma once

#include "game/rules/RaffleRandom.h"

namespace quorvel {

class HostDesk;
enum class GamePhase;

// Raffle mode: in and out of it, and the game buttons as Draw, Redraw, Next
// Raffle, prize browsing and Winners.
class RaffleCommands {
public:
    explicit RaffleCommands(HostDesk& desk);

    void EnterRaffleMode();
    void LeaveRaffleMode();
    void Draw();
    void Redraw();
    void NextRaffle();
    // Browsing shows a prize and never changes which raffle is drawn.
    void BrowseRafflePrizes(int step);
    void PostWinners();

private:
    void SwitchTo(GamePhase phase);
    void ShowPrizesGoneAtEntry();
    // The raffle on show is drawn for: its prize, Draw, and the pool.
    void OpenRaffle();
    void ShowGameAgain();
    void PostWinnerLines();
    void HoldRaffleButtons();
    void ReleaseRaffleButtons();
    RandomSource& RaffleRandom();

    HostDesk& desk;
    ClockSeededRandom clockRandom;
};

} // namespace quorvel
