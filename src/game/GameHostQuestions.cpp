/*
 * Loads a question file and starts the game, taking the phase from no questions to questions
 * loaded to running; the phase decides what the Start button does. StartGame posts the welcome
 * line, reads the chat back to find the host's name, and then posts the announcements that carry
 * that name. A log failure is reported here for the countdown and the raffle too, and does not
 * stop the game.
 */
#include "GameHost.h"

#include "Announcements.h"
#include "GameLog.h"
#include "GameState.h"
#include "HostName.h"
#include "MainView.h"
#include "QuestionFile.h"
#include "files/FileFailureText.h"
#include "link/WApi.h"

namespace quorvel {
namespace {

// A chat client that never shows the welcome line must not hold Start for ever.
constexpr int kMaxWelcomeCaptures = 10;

} // namespace

void GameHost::cmdStartClick() {
    BeginBusy();
    if (state.gamePhase == PhaseNoQuestions)
        LoadQuestions();
    else if (state.gamePhase == PhaseQuestionsLoaded)
        StartGame();
    EndBusy();
}

void GameHost::mnuLoadClick() {
    LoadQuestions();
}

void GameHost::LoadQuestions() {
    const QString chosen = view.ChooseFileToOpen(QStringLiteral("Questions (*.TXT) | *.txt"));
    // An empty choice keeps the path from an earlier load, and that file is read again.
    if (!chosen.isEmpty())
        dialogFileName = chosen;
    view.SetPointer(Pointer::Hourglass);
    state.questionFilePath = dialogFileName;
    const QuestionFileResult read = ReadQuestionFile(state, dialogFileName);
    if (read.error.IsError()) {
        const FailureMessage failure =
            FailureMessageFor(FileTask::ReadQuestionFile, read.error, dialogFileName);
        view.ShowMessage(failure.text, failure.title);
        view.SetPointer(Pointer::Default);
        return;
    }
    state.currentQuestion = 1;
    view.SetButtonCaption(Button::Start, QStringLiteral("Start"));
    view.SetButtonEnabled(Button::Start, true);
    state.gamePhase = PhaseQuestionsLoaded;
    view.SetButtonEnabled(Button::Next, true);
    view.SetButtonEnabled(Button::Prev, false);
    view.SetText(TextBox::Text1, state.questions[1]);
    view.SetText(TextBox::Text3, QStringLiteral("Press Start to Begin"));
    view.SetPointer(Pointer::Default);
}

void GameHost::StartGame() {
    // The welcome goes out first because CaptureWelcome looks for it in the captured chat.
    link.SendChat(ChatRoom, QString(), WelcomeLine());
    Pause(1);
    view.SetMenuEnabled(Menu::Recover, false);
    view.SetMenuEnabled(Menu::Load, false);
    // Stays in place when the welcome line is found without a readable name, or not found at all.
    state.hostName = QStringLiteral("Unknown");
    const std::optional<HostNameReading> reading = CaptureWelcome();
    // The chat could not be captured: the phase is still PhaseQuestionsLoaded, so pressing Start
    // again runs StartGame from the top.
    if (!reading)
        return;
    if (reading->name)
        state.hostName = *reading->name;
    PostStartLines(1, 1);
    for (Button on : {Button::Ask, Button::Next})
        view.SetButtonEnabled(on, true);
    for (Button off : {Button::Remove, Button::Finish, Button::Prev, Button::Add,
                       Button::GetAnswers, Button::Start})
        view.SetButtonEnabled(off, false);
    state.currentQuestion = 1;
    state.questionNumber = 1;
    state.gamePhase = PhaseGameRunning;
    state.countdownActive = kFalse;
    QString status = QStringLiteral("Question 1");
    if (!reading->name)
        status += QStringLiteral(" - your avatar name could not be read");
    view.SetText(TextBox::Text3, status);
    view.SetText(TextBox::Text1, state.questions[1]);
    if (!WriteLogHeader(state, environment.programFolder, environment.clock, DefaultCreditText()))
        WarnLogFailure();
    events->GameStarted(state);
}

// Tells three outcomes apart: nullopt when a capture itself fails, a reading with welcomeFound set
// once the line appears, and an empty reading after ten captures without it, which lets StartGame
// go on as "Unknown".
std::optional<HostNameReading> GameHost::CaptureWelcome() {
    for (int capture = 0; capture < kMaxWelcomeCaptures; ++capture) {
        if (!CaptureChat())
            return std::nullopt;
        const HostNameReading reading = ReadHostName(state.chatText);
        if (reading.welcomeFound)
            return reading;
    }
    return HostNameReading{};
}

// The announcement lines from the one numbered first (0 is the welcome
// line), each followed by a pause.
void GameHost::PostStartLines(qsizetype first, qint16 pauseUnits) {
    const QStringList lines =
        StartLines(state.hostName, DefaultCreditText(), DefaultContactAddress());
    for (qsizetype line = first; line < lines.size(); ++line) {
        link.SendChat(ChatRoom, QString(), lines[line]);
        Pause(pauseUnits);
    }
}

void GameHost::WarnLogFailure() {
    // The countdown and Next Raffle come here after each failed write, so the flag keeps the same
    // message from interrupting the host again and again.
    if (logFailureShown)
        return;
    logFailureShown = true;
    view.ShowMessage(QStringLiteral("The game log %1 cannot be written.\r\n"
                                    "The game goes on, but it cannot be recovered from this log.")
                         .arg(state.logFilePath),
                     QStringLiteral("Problem with Game Log"));
}

} // namespace quorvel
