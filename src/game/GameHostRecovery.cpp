/*
 * Brings a game back from its log and the question file that the log names. RecoverGame reads
 * both, cuts a damaged end off the log, fills the game state, posts the announcements and restores
 * the logged game; ShowRecoveredGame then sets the window and the running phase. The same log
 * stays in use for the rest of the game. Damage, or a failure to mend it, is reported at the end.
 */
#include "GameHost.h"

#include "Announcements.h"
#include "Clock.h"
#include "GameLog.h"
#include "GameLogReader.h"
#include "GameState.h"
#include "LogArchive.h"
#include "LogRepair.h"
#include "MainView.h"
#include "QuestionFile.h"
#include "SortPlayers.h"
#include "files/FileFailureText.h"
#include "link/WApi.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// What a recovery needs from disk. The caller checks error before using the rest; after a failed
// log read, questions stays empty.
struct RecoveryFiles {
    FileError error;
    GameLogContent log;
    QStringList questions;
};

// The log comes first because it holds the path of the question file; if it cannot be read, the
// second step is skipped and the log's error is returned.
RecoveryFiles ReadRecoveryFiles(const QString& logPath) {
    RecoveryFiles files;
    files.error = ReadGameLog(logPath, files.log);
    if (files.error.IsError())
        return files;
    QuestionLines read = ReadQuestionLines(files.log.questionFilePath);
    files.error = read.error;
    files.questions = std::move(read.lines);
    return files;
}

QString RecoveredAskedText(qint16 questionIndex) {
    return u"**** Question "_s + QString::number(questionIndex) + u" has been asked."_s;
}

} // namespace

void GameHost::mnuRecoverItemClick() {
    BeginBusy();
    if (state.gamePhase == PhaseNoQuestions || state.gamePhase == PhaseQuestionsLoaded)
        RecoverGame();
    EndBusy();
}

// Both files are read whole before the game is touched: after a failure the
// program stays as it was, with Load and Recover still open.
void GameHost::RecoverGame() {
    // Remembered so a failure can put Start back, whether or not questions had been loaded.
    const QString startCaption = view.ButtonCaption(Button::Start);
    const bool startEnabled = view.IsButtonEnabled(Button::Start);
    view.SetButtonEnabled(Button::Start, false);
    view.SetButtonCaption(Button::Start, u"Start"_s);
    view.SetText(TextBox::MacroGuide, u"Recovery Begun"_s);
    link.SendChat(ChatRoom, QString(), u"Recovering Game"_s);
    Pause(1);
    const QString logPath = LogFilePath(environment.programFolder);
    const RecoveryFiles files = ReadRecoveryFiles(logPath);
    if (files.error.IsError()) {
        const FailureMessage failure =
            FailureMessageFor(FileTask::ReadQuestionFile, files.error, QString());
        view.ShowMessage(failure.text, failure.title);
        view.SetButtonCaption(Button::Start, startCaption);
        view.SetButtonEnabled(Button::Start, startEnabled);
        view.SetText(TextBox::MacroGuide, u"Recovery Failed"_s);
        return;
    }
    state.logFilePath = logPath;
    // Before anything can close a question: the next block must not be
    // written onto a damaged one.
    const bool mended = CutDamagedTail(logPath, files.log.keptLength, environment.clock.Now());
    state.questionFilePath = files.log.questionFilePath;
    StoreQuestions(state, files.questions);
    state.currentQuestion = 0;
    state.questionNumber = 0;
    state.hostName = files.log.hostName;
    PostStartLines(0, state.delayLevel);
    ShowRecoveredGame(RestoreLoggedGame(state, files.log));
    events->GameRecovered(state, files.log);
    link.SendChat(ChatRoom, QString(), u"Game Recovered"_s);
    if (files.log.damaged || !mended)
        ReportDamagedLog(files.log.damaged, mended);
}

void GameHost::ShowRecoveredGame(NextQuestion next) {
    view.SetText(TextBox::Players, QString::number(state.playerCount));
    if (next == NextQuestion::NoneLeft) {
        view.SetText(TextBox::Text3, u"No More Questions"_s);
        view.SetButtonCaption(Button::Ask, u"Done"_s);
        view.SetText(TextBox::Seconds, u" "_s);
    } else {
        view.SetText(TextBox::Text3, u"Question "_s + QString::number(state.questionNumber));
        view.SetButtonCaption(Button::Ask, u"Ask"_s);
        view.SetText(TextBox::Seconds, QString::number(state.elapsedSeconds));
    }
    const qint16 question = state.currentQuestion;
    view.SetText(TextBox::Text1, state.questionAsked[question] == kTrue
                                     ? RecoveredAskedText(question)
                                     : state.questions[question]);
    view.SetText(TextBox::MacroGuide, u"Recovery Complete"_s);
    // Sorted first, so the list is built from the ordered players.
    SortPlayers(state);
    ShowPlayers();
    view.SetButtonEnabled(Button::Start, false);
    for (Button on : {Button::Finish, Button::Ask, Button::Prev, Button::Next, Button::Scores})
        view.SetButtonEnabled(on, true);
    view.SetButtonEnabled(Button::Remove, false);
    // The running phase makes the shared buttons act on questions, and from now on the Recover and
    // Start handlers find nothing to do.
    state.gamePhase = PhaseGameRunning;
    view.SetMenuEnabled(Menu::Recover, false);
    view.SetMenuEnabled(Menu::Load, false);
}

// A copy of the whole damaged log stays in the archive.
void GameHost::ReportDamagedLog(bool damaged, bool mended) {
    // The caller comes here with at least one kind of trouble, so the text is not empty. Mended
    // damage gives three lines, ending with the place of the copy; damage that could not be mended
    // also gives three, ending with the warning about later questions; a failed mending without
    // damage gives that warning alone.
    QStringList lines;
    if (damaged)
        lines << u"The game log ended in an incomplete or damaged record, which was left out."_s
              << u"The game is recovered as of the last complete question."_s;
    if (damaged && mended)
        lines << u"A copy of the whole log is kept in "_s + LogArchiveFolder(state.logFilePath) +
                     u'.';
    if (!mended)
        lines << u"The game log could not be mended: questions closed from now on may not be "
                 u"recoverable from it."_s;
    view.ShowMessage(lines.join(u"\r\n"_s), u"Game Recovered"_s);
}

} // namespace quorvel
