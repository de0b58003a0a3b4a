/*
 * Collects the players' answers from the chat text and closes a question: countdown, last
 * collection, tally, scores, log block, posted results, then clearing for the next question.
 * GetAnswers runs alone or as a step of CountDown, and state.countdownActive tells it which. The
 * game data lives in the GameState shared through desk, so each closing step works on what the
 * steps before it left there.
 */
#include "AnswerCommands.h"

#include "HostDesk.h"
#include "MainView.h"
#include "PanelStates.h"
#include "Ticker.h"
#include "game/log/GameLog.h"
#include "game/model/GameState.h"
#include "game/rules/AcceptAnswer.h"
#include "game/rules/Announcements.h"
#include "game/rules/AnswerCollection.h"
#include "game/rules/QuestionClearing.h"
#include "game/rules/ResultLines.h"
#include "game/rules/SortPlayers.h"
#include "game/rules/Tally.h"
#include "link/WApi.h"

namespace quorvel {

AnswerCommands::AnswerCommands(HostDesk& hostDesk) : desk(hostDesk) {}

void AnswerCommands::GetAnswers() {
    // Read once, so that BeginBusy and EndBusy stay paired whatever happens to the flag meanwhile.
    // Inside a countdown the buttons stay disabled and the list is left to CountDown, which shows
    // it after scoring.
    const bool insideCountdown = desk.state.countdownActive;
    if (!insideCountdown)
        desk.BeginBusy();
    const auto collecting = {Button::GetAnswers, Button::Ask, Button::CountDown};
    SetButtonsEnabled(desk.view, collecting, false);
    if (desk.CaptureChat())
        CollectAnswersSinceMarker();
    desk.UpdateAnswersBoard();
    desk.Events().AnswersCounted(desk.state);
    if (!insideCountdown) {
        ShowCollected();
        SetButtonsEnabled(desk.view, collecting, true);
        desk.EndBusy();
    }
}

void AnswerCommands::SendRemovalNotice(const QString& name) {
    desk.link.SendChat(ChatEsp, name, RemovalNoticeText());
    desk.Pause(desk.state.delayLevel);
}

void AnswerCommands::CollectAnswersSinceMarker() {
    GameState& state = desk.state;
    BeginAnswerReading(lineReader, state.chatText, state.questionNumber,
                       KnownHostName(state.hostName));
    const CollectionHooks hooks{
        [this](const QString& name) { SendRemovalNotice(name); },
        [this] { desk.view.SetText(TextBox::Players, QString::number(desk.state.playerCount)); }};
    // A question can be collected several times; tableFullShown keeps the message to one showing
    // until CountDown resets it.
    if (CollectAnswers(state, lineReader, hooks).tableFull && !tableFullShown) {
        tableFullShown = true;
        desk.view.SetText(TextBox::Text3,
                          QStringLiteral("The player list is full: new players are not taken in."));
    }
}

// The player list counts the answers afresh.
void AnswerCommands::ShowCollected() {
    desk.state.answerCount = 0;
    ShowPlayers(desk.state, desk.view);
    desk.view.SetText(TextBox::Answers, QString::number(desk.state.answerCount));
}

void AnswerCommands::CountDown() {
    GameState& state = desk.state;
    SetButtonsEnabled(desk.view,
                      {Button::CountDown, Button::GetAnswers, Button::Ask, Button::Remove}, false);
    state.countdownActive = true;
    desk.Events().AnswersCounted(state);
    // The host may still group answers while the countdown is posted.
    desk.OpenBoardInStep(true);
    for (const QString& line : CountdownLines()) {
        desk.Post(line);
        desk.Pause(2);
    }
    desk.OpenBoardInStep(false);
    desk.environment.secondTimer.Stop();
    // Takes in answers given during the countdown, so it has to come before the tally and the
    // scores.
    GetAnswers();
    TallyAnswers(state, desk.board.Kept());
    ScorePlayers(state, desk.board.Kept());
    SortPlayers(state);
    ShowCollected();
    // The log block and the result lines need the answers, points and question number, so both
    // come before ClearQuestionAnswers and the increment. A failed write only warns, and the
    // closing goes on.
    if (!AppendQuestionBlock(state))
        desk.WarnLogFailure();
    desk.Events().QuestionClosed(state);
    for (const QString& line : ResultLines(state)) {
        desk.Post(line);
        desk.Pause(state.delayLevel);
    }
    desk.Events().ResultsPosted(state);
    ClearQuestionAnswers(state);
    desk.board.Clear();
    desk.UpdateAnswersBoard();
    tableFullShown = false;
    ++state.questionNumber;
    // Marked by currentQuestion, the place in the question table; questionNumber is a separate
    // running number.
    state.questionAsked[state.currentQuestion] = true;
    ShowQuestionClosed();
    // Cleared last, so that a GetAnswers run during the pauses above does not enable the buttons
    // again.
    state.countdownActive = false;
}

void AnswerCommands::ShowQuestionClosed() {
    GameState& state = desk.state;
    MainView& view = desk.view;
    // Relies on questionNumber being raised already: with 10 questions, closing number 10 makes it
    // 11, and 10 < 11 means none is left.
    const bool noneLeft = state.questionCount < state.questionNumber;
    ShowNextQuestion(state, view, noneLeft);
    if (!noneLeft && state.currentQuestion > 1)
        view.SetButtonEnabled(Button::Prev, true);
    if (!noneLeft && state.currentQuestion < state.questionCount)
        view.SetButtonEnabled(Button::Next, true);
    view.SetText(TextBox::Text1, QuestionBoxText(state, state.currentQuestion, AskedNote::Closed));
    SetButtonsEnabled(view, {Button::Ask, Button::CountDown, Button::Remove}, false);
    SetButtonsEnabled(view, {Button::Finish, Button::Raffle}, true);
    OpenScoresList(state, view, true);
}

} // namespace quorvel
