/*
 * Closes a question: posts the countdown, reads the last answers, scores them, logs and announces
 * the result, and moves the question number on. The steps hand their results on through the game
 * state, so their order in CountDown matters. In raffle mode the same button runs a redraw.
 */
#include "GameHost.h"

#include "Announcements.h"
#include "GameLog.h"
#include "GameState.h"
#include "MainView.h"
#include "QuestionClearing.h"
#include "ResultLines.h"
#include "SortPlayers.h"
#include "Tally.h"
#include "Ticker.h"
#include "link/WApi.h"

namespace quorvel {

void GameHost::cmdCountDownClick() {
    BeginBusy();
    if (state.gamePhase == PhaseGameRunning)
        CountDown();
    else if (state.gamePhase == PhaseRaffle)
        Redraw();
    EndBusy();
}

void GameHost::CountDown() {
    for (Button off : {Button::CountDown, Button::GetAnswers, Button::Ask, Button::Remove})
        view.SetButtonEnabled(off, false);
    // Set before the first pause and cleared at the very end; while it is set, GetAnswers leaves
    // the buttons shut and the answer count alone.
    state.countdownActive = kTrue;
    for (const QString& line : CountdownLines()) {
        link.SendChat(ChatRoom, QString(), line);
        Pause(2);
    }
    environment.secondTimer.Stop();
    GetAnswers();
    // GetAnswers has just refreshed the board, so Kept() takes in the answers sent during the
    // countdown.
    TallyAnswers(state, state.answerBoard.Kept());
    ScorePlayers(state, state.answerBoard.Kept());
    SortPlayers(state);
    state.answerCount = 0;
    ShowPlayers();
    view.SetText(TextBox::Answers, QString::number(state.answerCount));
    if (!AppendQuestionBlock(state))
        WarnLogFailure();
    for (const QString& line : ResultLines(state)) {
        link.SendChat(ChatRoom, QString(), line);
        Pause(state.delayLevel);
    }
    // The answers are cleared after the log block and the result lines, since both are built from
    // the state.
    ClearQuestionAnswers(state);
    UpdateAnswersBoard();
    tableFullShown = false;
    ++state.questionNumber;
    state.questionAsked[state.currentQuestion] = kTrue;
    ShowNextQuestionState();
    state.countdownActive = kFalse;
}

void GameHost::ShowNextQuestionState() {
    // questionNumber has already moved on: after question 10 of 10 it is 11, so 10 < 11 ends the
    // questions; after question 9 it is 10 and the game goes on.
    if (state.questionCount < state.questionNumber) {
        view.SetText(TextBox::Text3, QStringLiteral("No More Questions"));
        view.SetButtonCaption(Button::Ask, QStringLiteral("Done"));
        view.SetText(TextBox::Seconds, QStringLiteral(" "));
    } else {
        view.SetText(TextBox::Text3,
                     QStringLiteral("Question ") + QString::number(state.questionNumber));
        view.SetButtonCaption(Button::Ask, QStringLiteral("Ask"));
        if (state.currentQuestion > 1)
            view.SetButtonEnabled(Button::Prev, true);
        if (state.currentQuestion < state.questionCount)
            view.SetButtonEnabled(Button::Next, true);
        view.SetText(TextBox::Seconds, QString::number(state.elapsedSeconds));
    }
    view.SetText(TextBox::Text1, AskedQuestionText(state.currentQuestion));
    for (Button off : {Button::Ask, Button::CountDown, Button::Remove})
        view.SetButtonEnabled(off, false);
    for (Button on : {Button::Scores, Button::Finish, Button::Raffle})
        view.SetButtonEnabled(on, true);
}

} // namespace quorvel
