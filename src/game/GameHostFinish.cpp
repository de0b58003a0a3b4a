/*
 * Ends the game: works out how many places win, holds back while a tie among them is open, and
 * otherwise awards and announces the prizes. Once gameFinished is set, the same button posts the
 * winners again and awards nothing.
 */
#include "GameHost.h"

#include "GameState.h"
#include "MainView.h"
#include "PlaceAward.h"
#include "PrizeTie.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

void GameHost::cmdFinishClick() {
    BeginBusy();
    const int places = PlacesToAward(state);
    if (state.gameFinished == kTrue)
        PostPlaceWinners(state, places, *this);
    else if (const std::optional<TieGroup> tie = FindPrizeTie(state, places))
        ReportTie(*tie);
    else
        AwardPrizes(places);
    EndBusy();
}

// The host breaks the tie with Add .1 and presses Finish again.
void GameHost::ReportTie(const TieGroup& tie) {
    view.SetButtonEnabled(Button::Add, true);
    view.ShowMessage(tie.names, u"Tie Scores"_s);
    for (const QString& line : TieLines(tie))
        Post(line);
}

void GameHost::AwardPrizes(int places) {
    cmdScoresBtnClick();
    Pause(qint16(state.delayLevel + 2));
    AwardPlaces(state, places);
    events->PlacesAwarded(state, places);
    PostPlaceWinners(state, places, *this);
    PostWinnersCheer(*this);
    // From here on Finish skips the tie check and AwardPlaces, so pressing Repeat does not award
    // the places a second time.
    state.gameFinished = kTrue;
    view.SetButtonEnabled(Button::Add, false);
    view.SetButtonCaption(Button::Finish, u"Repeat"_s);
    view.SetButtonEnabled(Button::Ask, false);
}

} // namespace quorvel
