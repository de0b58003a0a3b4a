#include "FinishCommand.h"

#include "HostDesk.h"
#include "MainView.h"
#include "game/model/GameState.h"
#include "game/rules/PlaceAward.h"
#include "game/rules/PrizeTie.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

FinishCommand::FinishCommand(HostDesk& hostDesk, std::function<void()> scoresButtonClick)
    : desk(hostDesk), scoresClick(std::move(scoresButtonClick)) {}

void FinishCommand::Finish() {
    GameState& state = desk.state;
    const int places = PlacesToAward(state);
    if (state.gameFinished)
        PostPlaceWinners(state, places, desk);
    else if (const std::optional<TieGroup> tie = FindPrizeTie(state, places))
        ReportTie(*tie);
    else
        AwardPrizes(places);
}

// The host breaks the tie with Add .1 and presses Finish again.
void FinishCommand::ReportTie(const TieGroup& tie) {
    desk.view.SetButtonEnabled(Button::Add, true);
    desk.view.ShowMessage(tie.names, u"Tie Scores"_s);
    for (const QString& line : TieLines(tie))
        desk.Post(line);
}

void FinishCommand::AwardPrizes(int places) {
    GameState& state = desk.state;
    MainView& view = desk.view;
    scoresClick();
    desk.Pause(qint16(state.delayLevel + 2));
    AwardPlaces(state, places);
    desk.Events().PlacesAwarded(state, places);
    PostPlaceWinners(state, places, desk);
    PostWinnersCheer(desk);
    state.gameFinished = true;
    view.SetButtonEnabled(Button::Add, false);
    view.SetButtonCaption(Button::Finish, u"Repeat"_s);
    view.SetButtonEnabled(Button::Ask, false);
    // With Ask shut, a raffle on show is over when the host goes back to the game.
    state.raffleClosed = true;
}

} // namespace quorvel
