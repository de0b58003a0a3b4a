/*
 * Posts the current question to the room and lets the host page through the question list; in
 * raffle mode the same buttons draw a winner or browse the prizes. AskQuestion keeps the buttons
 * shut while it sends lines and pauses, and starts the seconds timer at the first asking. Paging
 * changes state.currentQuestion and leaves the text and the buttons to ShowQuestion. The caption
 * of the Ask button doubles as state: "Ask" means not yet posted, "Repeat" means posted and open
 * for answers.
 */
#include "GameHost.h"

#include "Announcements.h"
#include "GameState.h"
#include "MainView.h"
#include "Ticker.h"
#include "link/WApi.h"

namespace quorvel {

void GameHost::cmdAskBtnClick() {
    BeginBusy();
    if (state.gamePhase == PhaseGameRunning)
        AskQuestion();
    else if (state.gamePhase == PhaseRaffle)
        Draw();
    EndBusy();
}

void GameHost::AskQuestion() {
    for (Button off : {Button::Ask, Button::Raffle, Button::CountDown, Button::GetAnswers,
                       Button::Remove, Button::Prev, Button::Next, Button::Finish, Button::Scores})
        view.SetButtonEnabled(off, false);
    const qint16 question = state.currentQuestion;
    // Questions count from 1, so 0 is turned away here, as is a question already closed by a
    // countdown. The buttons below come back on in either case.
    if (question > 0 && state.questionAsked[question] == kFalse) {
        const bool firstAsking = view.ButtonCaption(Button::Ask) == QLatin1String("Ask");
        const QStringList lines = AskLines(state.answerMode, firstAsking, state.questionNumber,
                                           state.questions[question], state.hostName);
        for (qsizetype line = 0; line < lines.size(); ++line) {
            link.SendChat(ChatRoom, QStringLiteral(" "), lines[line]);
            Pause(line == 0 ? state.delayLevel + 1 : state.delayLevel);
        }
        // A repeat skips this block, so the seconds keep running from the first asking instead of
        // starting over at 0.
        if (view.ButtonCaption(Button::Ask) == QLatin1String("Ask")) {
            view.SetButtonCaption(Button::Ask, QStringLiteral("Repeat"));
            view.SetText(TextBox::Answers, QString::number(state.answerCount));
            state.elapsedSeconds = 0;
            view.SetText(TextBox::Seconds, QStringLiteral("0"));
            environment.secondTimer.Start();
        }
    }
    for (Button on : {Button::CountDown, Button::GetAnswers, Button::Remove, Button::Ask})
        view.SetButtonEnabled(on, true);
}

void GameHost::cmdNextBtnClick() {
    BeginBusy();
    if (IsPagingPhase()) {
        // Paging stops at the ends: with 10 questions, Next on 10 stays on 10, and Prev on 1 stays
        // on 1.
        state.currentQuestion = state.currentQuestion < state.questionCount
                                    ? qint16(state.currentQuestion + 1)
                                    : state.questionCount;
        ShowQuestion();
    } else if (state.gamePhase == PhaseRaffle) {
        BrowseRafflePrizes(1);
    }
    EndBusy();
}

void GameHost::cmdPrevBtnClick() {
    BeginBusy();
    if (IsPagingPhase()) {
        state.currentQuestion =
            state.currentQuestion < 2 ? qint16(1) : qint16(state.currentQuestion - 1);
        ShowQuestion();
    } else if (state.gamePhase == PhaseRaffle) {
        BrowseRafflePrizes(-1);
    }
    EndBusy();
}

// Before Start the host may page through the loaded questions too; Ask stays
// shut then, since the host's name is not known yet.
bool GameHost::IsPagingPhase() const {
    return state.gamePhase == PhaseGameRunning || state.gamePhase == PhaseQuestionsLoaded;
}

void GameHost::ShowQuestion() {
    const qint16 question = state.currentQuestion;
    view.SetButtonEnabled(Button::Next, question != state.questionCount);
    view.SetButtonEnabled(Button::Prev, question != 1);
    if (state.questionAsked[question] != kFalse) {
        view.SetText(TextBox::Text1, AskedQuestionText(question));
        view.SetButtonEnabled(Button::Ask, false);
        return;
    }
    view.SetText(TextBox::Text1, state.questions[question]);
    // The name "Me" keeps Ask shut; StartGame replaces it with the name it reads or with
    // "Unknown".
    if (!view.IsButtonEnabled(Button::Ask) && state.hostName != QLatin1String("Me"))
        view.SetButtonEnabled(Button::Ask, true);
}

} // namespace quorvel
