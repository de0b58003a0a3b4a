/*
 * Loads the question file, starts the game, asks questions and pages through them. Loading sets
 * the phase that lets Start be offered as "Start"; StartGame then posts the welcome line, reads
 * the host's name back from the captured chat and opens Ask. Posting is spread out by desk.Pause,
 * during which other handlers can run, so state is read again or buttons are shut around the
 * pauses. Questions are counted from 1, and currentQuestion is the one on show.
 */
#include "QuestionCommands.h"

#include "HostDesk.h"
#include "MainView.h"
#include "PanelStates.h"
#include "Ticker.h"
#include "game/log/GameLog.h"
#include "game/log/QuestionFile.h"
#include "game/model/GameState.h"
#include "game/rules/Announcements.h"
#include "game/rules/OwnLines.h"
#include "link/WApi.h"

namespace quorvel {
namespace {

// A chat client that never shows the welcome line must not hold Start for ever.
constexpr int kMaxWelcomeCaptures = 10;

} // namespace

QuestionCommands::QuestionCommands(HostDesk& hostDesk) : desk(hostDesk) {}

void QuestionCommands::LoadQuestions() {
    GameState& state = desk.state;
    MainView& view = desk.view;
    const QString chosen = view.ChooseFileToOpen(QStringLiteral("Questions (*.TXT) | *.txt"));
    // Cancel leaves the game as it was, and says nothing.
    if (chosen.isEmpty())
        return;
    view.SetPointer(Pointer::Hourglass);
    state.questionFilePath = chosen;
    const QuestionFileResult read = ReadQuestionFile(state, chosen);
    // After a failed read the phase, the buttons and the current question are not touched here;
    // the pointer has to be put back on this path too.
    if (read.error.IsError()) {
        view.ShowFileFailure({FileTask::ReadQuestionFile, chosen, read.error});
        view.SetPointer(Pointer::Default);
        return;
    }
    state.currentQuestion = 1;
    state.gamePhase = GamePhase::QuestionsLoaded;
    // OfferStart picks its caption from gamePhase, so the phase must be set first, or the button
    // would still say "Load".
    OfferStart(state, view);
    view.SetButtonEnabled(Button::Next, true);
    view.SetButtonEnabled(Button::Prev, false);
    view.SetText(TextBox::Text1, state.questions[1]);
    view.SetText(TextBox::Text3, QStringLiteral("Press Start to Begin"));
    view.SetPointer(Pointer::Default);
    desk.Events().QuestionsLoaded(state);
}

// The welcome line goes out first and alone because CaptureWelcome looks for it in the room's chat
// to learn the host's name. The remaining announcement lines need that name and follow once it is
// known.
void QuestionCommands::StartGame() {
    GameState& state = desk.state;
    MainView& view = desk.view;
    desk.Post(WelcomeLine());
    desk.Pause(1);
    MarkGameStarted(state, view, true);
    // This name stands in until the reading succeeds, and it stays when the welcome line gives no
    // name.
    state.hostName = UnknownHostName();
    const std::optional<HostNameReading> reading = CaptureWelcome();
    if (!reading)
        return;
    if (reading->name)
        state.hostName = *reading->name;
    PostStartLines(1, 1);
    SetButtonsEnabled(view, {Button::Ask, Button::Next}, true);
    SetButtonsEnabled(view,
                      {Button::Remove, Button::Finish, Button::Prev, Button::Add,
                       Button::GetAnswers, Button::Start},
                      false);
    // The host may have paged to another question before Start, so the game is set back to the
    // first one.
    state.currentQuestion = 1;
    state.questionNumber = 1;
    state.gamePhase = GamePhase::GameRunning;
    state.countdownActive = false;
    QString status = QStringLiteral("Question 1");
    if (!reading->name)
        status += QStringLiteral(" - your avatar name could not be read");
    view.SetText(TextBox::Text3, status);
    view.SetText(TextBox::Text1, state.questions[1]);
    if (!WriteLogHeader(state, desk.environment.programFolder, desk.environment.clock,
                        DefaultCreditText()))
        desk.WarnLogFailure();
    desk.Events().GameStarted(state);
}

// Returns nothing when a chat capture fails, and a reading as soon as the welcome line is found,
// with or without a name in it. After ten captures without that line it returns a default reading,
// so StartGame can go on.
std::optional<HostNameReading> QuestionCommands::CaptureWelcome() {
    for (int capture = 0; capture < kMaxWelcomeCaptures; ++capture) {
        if (!desk.CaptureChat())
            return std::nullopt;
        const HostNameReading reading = ReadHostName(desk.state.chatText);
        if (reading.welcomeFound)
            return reading;
    }
    return HostNameReading{};
}

void QuestionCommands::PostStartLines(qsizetype first, qint16 pauseUnits) {
    const QStringList lines =
        StartLines(desk.state.hostName, DefaultCreditText(), DefaultContactAddress());
    for (qsizetype line = first; line < lines.size(); ++line) {
        desk.Post(lines[line]);
        desk.Pause(pauseUnits);
    }
}

// The buttons are shut for the whole posting because the pauses let clicks through, and a second
// Ask or a change of question would mix into the lines. Next, Prev, Finish and Raffle are not
// opened again here.
void QuestionCommands::AskQuestion() {
    GameState& state = desk.state;
    MainView& view = desk.view;
    SetButtonsEnabled(view,
                      {Button::Ask, Button::Raffle, Button::CountDown, Button::GetAnswers,
                       Button::Remove, Button::Prev, Button::Next, Button::Finish},
                      false);
    OpenScoresList(state, view, false);
    const qint16 question = state.currentQuestion;
    if (question > 0 && !state.questionAsked[question]) {
        PostAskLines(question);
        // Another handler may have run during the pauses.
        if (state.firstAsking)
            StartAnswerClock();
        desk.Events().QuestionAsked(state);
    }
    SetButtonsEnabled(view, {Button::CountDown, Button::GetAnswers, Button::Remove, Button::Ask},
                      true);
}

// The lines are put together before the first pause, so a change of state meanwhile does not alter
// their text. The first line is followed by one extra unit: at delayLevel 2 the pauses are 3, 2, 2
// and so on.
void QuestionCommands::PostAskLines(qint16 question) {
    const GameState& state = desk.state;
    const QStringList lines =
        AskLines(AnswerModeOf(state.answerMode), state.firstAsking, state.questionNumber,
                 state.questions[question], state.hostName);
    for (qsizetype line = 0; line < lines.size(); ++line) {
        desk.link.SendChat(ChatRoom, QStringLiteral(" "), lines[line]);
        desk.Pause(line == 0 ? state.delayLevel + 1 : state.delayLevel);
    }
}

// After the first asking Ask repeats the question, and the seconds count
// from the first asking on.
void QuestionCommands::StartAnswerClock() {
    GameState& state = desk.state;
    MainView& view = desk.view;
    view.SetButtonCaption(Button::Ask, QStringLiteral("Repeat"));
    state.firstAsking = false;
    view.SetText(TextBox::Answers, QString::number(state.answerCount));
    state.elapsedSeconds = 0;
    view.SetText(TextBox::Seconds, QStringLiteral("0"));
    desk.environment.secondTimer.Start();
}

// Stops at the last question instead of wrapping: with 5 questions, 4 becomes 5 and 5 stays 5.
void QuestionCommands::NextQuestion() {
    GameState& state = desk.state;
    state.currentQuestion = state.currentQuestion < state.questionCount
                                ? qint16(state.currentQuestion + 1)
                                : state.questionCount;
    ShowQuestion();
}

// Stops at question 1, and a value of 0 is also brought up to 1.
void QuestionCommands::PreviousQuestion() {
    GameState& state = desk.state;
    state.currentQuestion =
        state.currentQuestion < 2 ? qint16(1) : qint16(state.currentQuestion - 1);
    ShowQuestion();
}

// Before Start the host may page through the questions too; Ask stays shut
// then, since the host's name is not known yet.
void QuestionCommands::ShowQuestion() {
    const GameState& state = desk.state;
    MainView& view = desk.view;
    const qint16 question = state.currentQuestion;
    // At the last question Next shuts, at the first Prev shuts, and with a single question both
    // do.
    view.SetButtonEnabled(Button::Next, question != state.questionCount);
    view.SetButtonEnabled(Button::Prev, question != 1);
    view.SetText(TextBox::Text1, QuestionBoxText(state, question, AskedNote::Closed));
    // An asked question shuts Ask. For one not yet asked, Ask is opened if the host has a name
    // other than "Me", and otherwise left as it is.
    if (state.questionAsked[question])
        view.SetButtonEnabled(Button::Ask, false);
    else if (state.hostName != QLatin1String("Me"))
        view.SetButtonEnabled(Button::Ask, true);
}

} // namespace quorvel
