/*
 * Runs the raffle that alternates with the question game: enter, draw, redraw, go to the next
 * raffle, leave. The game's buttons are reused under new captions, and gamePhase chooses their
 * meaning. Two positions are kept apart: currentRaffle is the raffle being drawn, shownRafflePrize
 * the prize on display. Whether Ask is enabled carries meaning too, since LeaveRaffleMode takes a
 * shut Ask as a raffle that is over. Drawing and redrawing pause between lines, so most buttons
 * are held shut meanwhile.
 */
#include "GameHost.h"

#include "GameLog.h"
#include "GameState.h"
#include "MainView.h"
#include "RaffleDraw.h"
#include "RaffleLines.h"
#include "RafflePool.h"
#include "link/WApi.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

const QString kRaffleBoxTitle = u"Raffle"_s;

// Entering raffle mode without prizes can leave currentRaffle at 0, and leaving then comes here,
// so the range check keeps the index within 1 to kMaxRafflePrizes.
void MarkRaffleAwarded(GameState& state) {
    if (state.currentRaffle >= 1 && state.currentRaffle <= kMaxRafflePrizes)
        state.raffleAwarded[state.currentRaffle] = kTrue;
}

QString DrawFailureText(DrawResult result) {
    if (result == DrawResult::WinnersFull)
        return u"Ten raffle winners have been drawn already; no more can be recorded."_s;
    return u"No more players"_s;
}

} // namespace

void GameHost::cmdRaffleBtnClick() {
    BeginBusy();
    if (state.gamePhase == PhaseGameRunning)
        EnterRaffleMode();
    else if (state.gamePhase == PhaseRaffle)
        LeaveRaffleMode();
    EndBusy();
}

// Switches the captions and the phase first, so that even without prizes the Raffle button leads
// back through LeaveRaffleMode.
void GameHost::EnterRaffleMode() {
    view.SetButtonCaption(Button::Raffle, u"Game"_s);
    view.SetButtonToolTip(Button::Raffle, u"Switch back to Game"_s);
    view.SetButtonCaption(Button::Scores, u"Winners"_s);
    state.gamePhase = PhaseRaffle;
    // Without any raffle prize there is nothing to draw for.
    if (state.rafflePrizeCount < state.currentRaffle || state.rafflePrizeCount < 1) {
        ShowPrizesGoneAtEntry();
        return;
    }
    view.SetText(TextBox::Text1, PrizeDisplay(state, state.shownRafflePrize));
    // A count that has not started yet begins at 1; a later entry goes on from the raffle number
    // already reached.
    if (state.currentRaffle <= 0)
        state.currentRaffle = 1;
    view.SetText(TextBox::Text3, RaffleNumberText(state.currentRaffle));
    view.SetButtonCaption(Button::Ask, u"Draw"_s);
    view.SetButtonEnabled(Button::Ask, true);
    view.SetButtonCaption(Button::GetAnswers, u"Next Raffle"_s);
    view.SetButtonEnabled(Button::Prev, true);
    view.SetButtonEnabled(Button::Next, true);
    view.SetButtonCaption(Button::CountDown, u"Redraw"_s);
    // There is no winner to replace until Draw has succeeded.
    view.SetButtonEnabled(Button::CountDown, false);
    // Rebuilt from the game state on each entry that still has a prize, ahead of the first draw.
    BuildRafflePool(state);
    Post(RaffleBanner());
}

void GameHost::ShowPrizesGoneAtEntry() {
    view.SetText(TextBox::Text3, u"No More Prizes"_s);
    view.SetText(TextBox::Text1, u"No More Prizes"_s);
    view.SetButtonCaption(Button::Ask, u"Done"_s);
    for (Button off : {Button::Ask, Button::Prev, Button::Next, Button::CountDown})
        view.SetButtonEnabled(off, false);
}

void GameHost::LeaveRaffleMode() {
    view.SetButtonCaption(Button::Raffle, u"Raffle"_s);
    view.SetButtonToolTip(Button::Raffle, u"Switch to Raffle mode"_s);
    view.SetButtonCaption(Button::Scores, u"Scores"_s);
    state.gamePhase = PhaseGameRunning;
    // Drawn, or nothing left to draw: this raffle is over.
    if (!view.IsButtonEnabled(Button::Ask)) {
        MarkRaffleAwarded(state);
        // Both positions stop at the last prize: with 3 prizes, 2 becomes 3 and 3 stays 3.
        if (state.currentRaffle < state.rafflePrizeCount)
            ++state.currentRaffle;
        if (state.shownRafflePrize < state.rafflePrizeCount)
            ++state.shownRafflePrize;
        events->RaffleLeft(state);
    }
    ShowGameAgain();
    view.SetButtonCaption(Button::GetAnswers, u"Get Answers"_s);
    view.SetButtonEnabled(Button::GetAnswers, false);
    view.SetButtonCaption(Button::CountDown, u"Countdown"_s);
    view.SetButtonEnabled(Button::CountDown, false);
}

void GameHost::ShowGameAgain() {
    const qint16 question = state.currentQuestion;
    if (state.questionCount < question) {
        view.SetText(TextBox::Text3, u"No More Questions"_s);
        view.SetButtonCaption(Button::Ask, u"Done"_s);
        view.SetText(TextBox::Text1, u"All questions have been asked"_s);
        for (Button off : {Button::Ask, Button::Prev, Button::Next})
            view.SetButtonEnabled(off, false);
        return;
    }
    view.SetText(TextBox::Text1,
                 state.questionAsked[question] != kFalse
                     ? u"Question "_s + QString::number(question) + u" has been asked"_s
                     : state.questions[question]);
    view.SetText(TextBox::Text3, u"Question "_s + QString::number(question));
    view.SetButtonCaption(Button::Ask, u"Ask"_s);
    for (Button paging : {Button::Ask, Button::Prev, Button::Next})
        view.SetButtonEnabled(paging, state.gameFinished != kTrue);
    Post(u"Now back to Quorvel \u00B7"_s);
}

// While a draw posts its lines or a redraw counts down, the raffle must not
// move on under it: Draw, Next Raffle, browsing, Winners and Game wait.
void GameHost::HoldRaffleButtons() {
    for (Button held : {Button::Ask, Button::GetAnswers, Button::Prev, Button::Next, Button::Scores,
                        Button::Raffle})
        view.SetButtonEnabled(held, false);
}

// Opens browsing again and puts Winners back as it was before the hold. Ask, Next Raffle and
// Raffle are left to the caller, because they depend on how the draw went.
void GameHost::ReleaseRaffleButtons(bool winnersEnabled) {
    view.SetButtonEnabled(Button::Prev, true);
    view.SetButtonEnabled(Button::Next, true);
    view.SetButtonEnabled(Button::Scores, winnersEnabled);
}

void GameHost::Draw() {
    // Read before HoldRaffleButtons shuts the button, since afterwards the earlier state would be
    // lost.
    const bool winnersEnabled = view.IsButtonEnabled(Button::Scores);
    HoldRaffleButtons();
    const DrawResult result = DrawRaffleWinner(state, RaffleRandom());
    if (result == DrawResult::Drawn) {
        PostWinnerLines();
        view.SetButtonEnabled(Button::CountDown, true);
        view.SetText(TextBox::Text1, WinnerDisplay(state));
        // After a successful draw Raffle stays shut, and pressing Next Raffle opens it again.
        view.SetButtonEnabled(Button::GetAnswers, true);
        state.redrawRunning = kFalse;
    } else {
        // Nobody was drawn: Raffle opens so the host can leave, while Ask stays shut and marks
        // this raffle as over.
        view.ShowMessage(DrawFailureText(result), kRaffleBoxTitle);
        view.SetButtonEnabled(Button::Raffle, true);
    }
    ReleaseRaffleButtons(winnersEnabled);
}

void GameHost::PostWinnerLines() {
    for (const QString& line : WinnerLines(state)) {
        link.SendChat(ChatRoom, QStringLiteral(" "), line);
        Pause(state.delayLevel);
    }
}

// Runs a countdown and then replaces the last winner, with redrawRunning as the switch between two
// presses. The first press sets it and posts the lines; the Redraw button itself is not held, so a
// second press during a pause clears the switch and returns at once. The outer call then breaks
// off and the earlier winner stands.
void GameHost::Redraw() {
    if (state.redrawRunning == kTrue) {
        // Pressed again during the countdown: the outer call stops before its next line.
        state.redrawRunning = kFalse;
        return;
    }
    state.redrawRunning = kTrue;
    const bool winnersEnabled = view.IsButtonEnabled(Button::Scores);
    HoldRaffleButtons();
    for (const QString& line : RedrawLines()) {
        if (state.redrawRunning != kTrue)
            break;
        Post(line);
        Pause(1);
    }
    // Checked again because the second press may come in the pause after the last line, when the
    // loop has no further turn to notice it.
    if (state.redrawRunning == kTrue) {
        if (RedrawRaffleWinner(state, RaffleRandom())) {
            PostWinnerLines();
            view.SetText(TextBox::Text1, WinnerDisplay(state));
        } else {
            view.ShowMessage(DrawFailureText(DrawResult::NoPlayers), kRaffleBoxTitle);
        }
    }
    state.redrawRunning = kFalse;
    view.SetButtonEnabled(Button::GetAnswers, true);
    ReleaseRaffleButtons(winnersEnabled);
}

void GameHost::NextRaffle() {
    // With 3 prizes, raffle 2 is logged, marked and followed by 3. At raffle 3 there is none to
    // move to: Ask stays shut, and LeaveRaffleMode then marks it as awarded.
    if (state.currentRaffle < state.rafflePrizeCount) {
        // The winner just drawn: after a raffle that found nobody to draw, the
        // winners' table no longer runs in step with the raffle numbers.
        if (!AppendRaffleLine(state, LastRaffleWinner(state)))
            WarnLogFailure();
        MarkRaffleAwarded(state);
        ++state.currentRaffle;
        view.SetText(TextBox::Text3, RaffleNumberText(state.currentRaffle));
        view.SetText(TextBox::Text1, QString());
        BrowseRafflePrizes(1);
        view.SetButtonEnabled(Button::Ask, true);
    } else {
        view.SetText(TextBox::Text1, u"No more Prizes"_s);
        view.SetText(TextBox::Text3, u"No more prizes"_s);
    }
    view.SetButtonEnabled(Button::CountDown, false);
    view.SetButtonEnabled(Button::GetAnswers, false);
    view.SetButtonEnabled(Button::Raffle, true);
    events->RaffleLeft(state);
}

// Browsing shows a prize and never changes which raffle is drawn.
void GameHost::BrowseRafflePrizes(int step) {
    // Wraps round at both ends: with 3 prizes, forward from 3 gives 1 and back from 1 gives 3.
    qint16& shown = state.shownRafflePrize;
    if (step > 0)
        shown = shown < state.rafflePrizeCount ? qint16(shown + 1) : qint16(1);
    else
        shown = shown >= 2 ? qint16(shown - 1) : state.rafflePrizeCount;
    view.SetText(TextBox::Text1, PrizeDisplay(state, shown));
}

RandomSource& GameHost::RaffleRandom() {
    return environment.raffleRandom ? *environment.raffleRandom : clockRandom;
}

} // namespace quorvel
