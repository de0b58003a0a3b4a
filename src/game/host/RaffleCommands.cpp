/*
 * Runs raffle mode by giving the game's buttons other captions and meanings, and puts them back on
 * return. Entering opens a raffle and builds the pool; Draw picks a winner, Redraw replaces that
 * winner after a countdown, and NextRaffle logs the result and moves on. currentRaffle is the
 * raffle being drawn, while shownRafflePrize is only the prize on show and moves separately.
 * raffleClosed links the steps: it is set once a draw or redraw begins, cleared by NextRaffle, and
 * read on leaving.
 */
#include "RaffleCommands.h"

#include "HostDesk.h"
#include "MainView.h"
#include "PanelStates.h"
#include "game/log/GameLog.h"
#include "game/model/GameState.h"
#include "game/rules/RaffleDraw.h"
#include "game/rules/RaffleLines.h"
#include "game/rules/RafflePool.h"
#include "link/WApi.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

const QString kRaffleBoxTitle = u"Raffle"_s;

// The range check guards the array index: raffle 0, or one above kMaxRafflePrizes, marks nothing.
void MarkRaffleAwarded(GameState& state) {
    if (state.currentRaffle >= 1 && state.currentRaffle <= kMaxRafflePrizes)
        state.raffleAwarded[state.currentRaffle] = true;
}

// Results other than WinnersFull share the second text. Redraw passes NoPlayers itself, since its
// own draw reports no more than success or failure.
QString DrawFailureText(DrawResult result) {
    if (result == DrawResult::WinnersFull)
        return u"Ten raffle winners have been drawn already; no more can be recorded."_s;
    return u"No more players"_s;
}

} // namespace

RaffleCommands::RaffleCommands(HostDesk& hostDesk)
    : desk(hostDesk), clockRandom(hostDesk.environment.clock) {}

// A raffle is open while its number does not exceed the prize count: with 3 prizes, raffle 3 opens
// and raffle 4 is closed. With 0 prizes it is closed whatever the number. The choice is made after
// SwitchTo, so both paths start from the raffle captions and phase.
void RaffleCommands::EnterRaffleMode() {
    GameState& state = desk.state;
    SwitchTo(GamePhase::Raffle);
    // Without any raffle prize there is nothing to draw for.
    state.raffleClosed = state.rafflePrizeCount < state.currentRaffle || state.rafflePrizeCount < 1;
    if (state.raffleClosed)
        ShowPrizesGoneAtEntry();
    else
        OpenRaffle();
    desk.Events().RaffleModeSwitched(state);
}

void RaffleCommands::OpenRaffle() {
    GameState& state = desk.state;
    MainView& view = desk.view;
    view.SetText(TextBox::Text1, PrizeDisplay(state, state.shownRafflePrize));
    // Raffles are numbered from 1; 0 means none has been opened yet and passes the check in
    // EnterRaffleMode.
    if (state.currentRaffle <= 0)
        state.currentRaffle = 1;
    view.SetText(TextBox::Text3, RaffleNumberText(state.currentRaffle));
    view.SetButtonCaption(Button::Ask, u"Draw"_s);
    view.SetButtonEnabled(Button::Ask, true);
    view.SetButtonCaption(Button::GetAnswers, u"Next Raffle"_s);
    SetButtonsEnabled(view, {Button::Prev, Button::Next}, true);
    view.SetButtonCaption(Button::CountDown, u"Redraw"_s);
    // There is no winner of this raffle to replace yet; Draw opens the button after it has found
    // one.
    view.SetButtonEnabled(Button::CountDown, false);
    BuildRafflePool(state);
    desk.Post(RaffleBanner());
}

// The Raffle button leads to the other mode; Scores lists what this one has.
void RaffleCommands::SwitchTo(GamePhase phase) {
    // Captions and phase change together here for both directions, so a new caption that depends
    // on the mode belongs here.
    const bool raffleMode = phase == GamePhase::Raffle;
    MainView& view = desk.view;
    view.SetButtonCaption(Button::Raffle, raffleMode ? u"Game"_s : u"Raffle"_s);
    view.SetButtonToolTip(Button::Raffle,
                          raffleMode ? u"Switch back to Game"_s : u"Switch to Raffle mode"_s);
    view.SetButtonCaption(Button::Scores, raffleMode ? u"Winners"_s : u"Scores"_s);
    desk.state.gamePhase = phase;
}

void RaffleCommands::ShowPrizesGoneAtEntry() {
    MainView& view = desk.view;
    view.SetText(TextBox::Text3, u"No More Prizes"_s);
    view.SetText(TextBox::Text1, u"No More Prizes"_s);
    view.SetButtonCaption(Button::Ask, u"Done"_s);
    SetButtonsEnabled(view, {Button::Ask, Button::Prev, Button::Next, Button::CountDown}, false);
}

void RaffleCommands::LeaveRaffleMode() {
    GameState& state = desk.state;
    MainView& view = desk.view;
    SwitchTo(GamePhase::GameRunning);
    // A closed raffle is finished with, so the next visit should start at the following one. With
    // 3 prizes and raffle 1 drawn, raffle 1 is marked and currentRaffle becomes 2. NextRaffle
    // clears the flag after its own step, so leaving after it does not advance a second time.
    if (state.raffleClosed) {
        MarkRaffleAwarded(state);
        if (state.currentRaffle < state.rafflePrizeCount)
            ++state.currentRaffle;
        if (state.shownRafflePrize < state.rafflePrizeCount)
            ++state.shownRafflePrize;
        desk.Events().RaffleLeft(state);
    }
    ShowGameAgain();
    view.SetButtonCaption(Button::GetAnswers, u"Get Answers"_s);
    view.SetButtonEnabled(Button::GetAnswers, false);
    view.SetButtonCaption(Button::CountDown, u"Countdown"_s);
    view.SetButtonEnabled(Button::CountDown, false);
    desk.Events().RaffleModeSwitched(state);
}

// No question is left when currentQuestion has passed questionCount, for example 11 of 10.
// Otherwise the status call also sets firstAsking, so the question on show gets a fresh first
// asking, and the room is told that the game goes on.
void RaffleCommands::ShowGameAgain() {
    GameState& state = desk.state;
    MainView& view = desk.view;
    const qint16 question = state.currentQuestion;
    const bool noneLeft = state.questionCount < question;
    ShowNextQuestionStatus(state, view, noneLeft, question);
    if (noneLeft) {
        view.SetText(TextBox::Text1, u"All questions have been asked"_s);
        SetButtonsEnabled(view, {Button::Ask, Button::Prev, Button::Next}, false);
        return;
    }
    view.SetText(TextBox::Text1, QuestionBoxText(state, question, AskedNote::BackFromRaffle));
    SetButtonsEnabled(view, {Button::Ask, Button::Prev, Button::Next}, !state.gameFinished);
    desk.Post(u"Now back to Quorvel \u00B7"_s);
}

// While a draw posts its lines or a redraw counts down, the raffle must not
// move on under it: Draw, Next Raffle, browsing, Winners and Game wait.
void RaffleCommands::HoldRaffleButtons() {
    SetButtonsEnabled(desk.view,
                      {Button::Ask, Button::GetAnswers, Button::Prev, Button::Next, Button::Scores,
                       Button::Raffle},
                      false);
    // LeaveRaffleMode reads this flag to move past the raffle, and NextRaffle clears it once the
    // next one is ready.
    desk.state.raffleClosed = true;
}

// Draw, Next Raffle and Game are left to the callers, because which of them may open depends on
// how the draw ended. Scores was shut without touching scoresListOpen, so that flag still tells
// whether to open it again.
void RaffleCommands::ReleaseRaffleButtons() {
    SetButtonsEnabled(desk.view, {Button::Prev, Button::Next}, true);
    desk.view.SetButtonEnabled(Button::Scores, desk.state.scoresListOpen);
}

void RaffleCommands::Draw() {
    GameState& state = desk.state;
    MainView& view = desk.view;
    HoldRaffleButtons();
    const DrawResult result = DrawRaffleWinner(state, RaffleRandom());
    // After a winner, the host goes on with Redraw or Next Raffle, and Draw stays shut until
    // NextRaffle opens it. Without a winner, the Raffle button opens so that the host can return
    // to the game.
    if (result == DrawResult::Drawn) {
        PostWinnerLines();
        desk.Events().RaffleDrawn(state);
        view.SetButtonEnabled(Button::CountDown, true);
        view.SetText(TextBox::Text1, WinnerDisplay(state));
        view.SetButtonEnabled(Button::GetAnswers, true);
        state.redrawRunning = false;
    } else {
        view.ShowMessage(DrawFailureText(result), kRaffleBoxTitle);
        view.SetButtonEnabled(Button::Raffle, true);
    }
    ReleaseRaffleButtons();
}

void RaffleCommands::PostWinnerLines() {
    for (const QString& line : WinnerLines(desk.state)) {
        desk.link.SendChat(ChatRoom, QStringLiteral(" "), line);
        desk.Pause(desk.state.delayLevel);
    }
}

// redrawRunning serves both as the mark of a running countdown and as its stop signal.
// HoldRaffleButtons leaves the Redraw button out, so it can be pressed during the pauses; that
// nested call clears the flag and returns, and the outer loop sees it before posting another line.
void RaffleCommands::Redraw() {
    GameState& state = desk.state;
    if (state.redrawRunning) {
        // Pressed again during the countdown: the outer call stops before its next line.
        state.redrawRunning = false;
        return;
    }
    state.redrawRunning = true;
    HoldRaffleButtons();
    for (const QString& line : RedrawLines()) {
        if (!state.redrawRunning)
            break;
        desk.Post(line);
        desk.Pause(1);
    }
    // Still set means that the countdown ran to its end. A press while the winner's lines are
    // going out comes too late to stop anything, as the new winner is already recorded.
    if (state.redrawRunning) {
        if (RedrawRaffleWinner(state, RaffleRandom())) {
            PostWinnerLines();
            desk.Events().RaffleDrawn(state);
            desk.view.SetText(TextBox::Text1, WinnerDisplay(state));
        } else {
            desk.view.ShowMessage(DrawFailureText(DrawResult::NoPlayers), kRaffleBoxTitle);
        }
    }
    state.redrawRunning = false;
    desk.view.SetButtonEnabled(Button::GetAnswers, true);
    ReleaseRaffleButtons();
}

void RaffleCommands::NextRaffle() {
    GameState& state = desk.state;
    MainView& view = desk.view;
    if (state.currentRaffle < state.rafflePrizeCount) {
        // The winner just drawn: after a raffle that found nobody to draw, the
        // winners' table no longer runs in step with the raffle numbers.
        if (!AppendRaffleLine(state, LastRaffleWinner(state)))
            desk.WarnLogFailure();
        // The mark is indexed by currentRaffle, so it must come before the increment. With raffle
        // 2 of 3 just drawn, entry 2 is marked and the number becomes 3.
        MarkRaffleAwarded(state);
        ++state.currentRaffle;
        view.SetText(TextBox::Text3, RaffleNumberText(state.currentRaffle));
        view.SetText(TextBox::Text1, QString());
        BrowseRafflePrizes(1);
        view.SetButtonEnabled(Button::Ask, true);
        state.raffleClosed = false;
    } else {
        view.SetText(TextBox::Text1, u"No more Prizes"_s);
        view.SetText(TextBox::Text3, u"No more prizes"_s);
    }
    SetButtonsEnabled(view, {Button::CountDown, Button::GetAnswers}, false);
    view.SetButtonEnabled(Button::Raffle, true);
    desk.Events().RaffleLeft(state);
}

// Wraps at both ends and writes through the reference into the state. With 3 prizes, forward from
// 3 gives 1 and back from 1 gives 3. Only the sign of step counts: a larger step still moves by
// one, and 0 goes back.
void RaffleCommands::BrowseRafflePrizes(int step) {
    GameState& state = desk.state;
    qint16& shown = state.shownRafflePrize;
    if (step > 0)
        shown = shown < state.rafflePrizeCount ? qint16(shown + 1) : qint16(1);
    else
        shown = shown >= 2 ? qint16(shown - 1) : state.rafflePrizeCount;
    desk.view.SetText(TextBox::Text1, PrizeDisplay(state, shown));
}

void RaffleCommands::PostWinners() {
    PostRaffleWinners(desk.state, desk);
}

// A source supplied by the environment takes precedence over the clock-seeded one. It is looked up
// at each draw, not kept.
RandomSource& RaffleCommands::RaffleRandom() {
    return desk.environment.raffleRandom ? *desk.environment.raffleRandom : clockRandom;
}

} // namespace quorvel
