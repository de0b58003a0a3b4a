/*
 * Rebuilds a game from its log and the question file named in that log, then brings the panel to
 * the state of a running game. RecoverGame first reads both files into a RecoveryFiles value, and
 * only after both succeed mends the log, fills GameState and announces the game. ShowRecoveredGame
 * then shows the restored state, and ReportDamagedLog tells the host if the log was damaged or
 * could not be mended.
 */
#include "RecoverCommand.h"

#include "HostDesk.h"
#include "MainView.h"
#include "PanelStates.h"
#include "QuestionCommands.h"
#include "game/log/GameLog.h"
#include "game/log/GameLogReader.h"
#include "game/log/LogArchive.h"
#include "game/log/LogRepair.h"
#include "game/log/QuestionFile.h"
#include "game/model/GameState.h"
#include "game/rules/Clock.h"
#include "game/rules/SortPlayers.h"
#include "link/WApi.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// One error stands for both reads. While it is set, the other two fields may be incomplete and are
// not to be used.
struct RecoveryFiles {
    FileError error;
    GameLogContent log;
    QStringList questions;
};

// The log has to be read first because it holds the path of the question file; if it fails, the
// question file is not tried.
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

} // namespace

RecoverCommand::RecoverCommand(HostDesk& hostDesk, QuestionCommands& questionCommands)
    : desk(hostDesk), questions(questionCommands) {}

// Both files are read whole before the game is touched: after a failure the
// program stays as it was, with Load and Recover still open.
void RecoverCommand::RecoverGame() {
    GameState& state = desk.state;
    MainView& view = desk.view;
    // Start is shut before the pause below, which lets clicks through. On failure OfferStart opens
    // it again with the caption that fits the phase.
    view.SetButtonEnabled(Button::Start, false);
    view.SetButtonCaption(Button::Start, u"Start"_s);
    view.SetText(TextBox::MacroGuide, u"Recovery Begun"_s);
    desk.Post(u"Recovering Game"_s);
    desk.Pause(1);
    const QString logPath = LogFilePath(desk.environment.programFolder);
    const RecoveryFiles files = ReadRecoveryFiles(logPath);
    if (files.error.IsError()) {
        view.ShowFileFailure({FileTask::ReadQuestionFile, QString(), files.error});
        OfferStart(state, view);
        view.SetText(TextBox::MacroGuide, u"Recovery Failed"_s);
        return;
    }
    // Set only after both reads have succeeded, so a failed recovery does not change the log path.
    state.logFilePath = logPath;
    // Before anything can close a question: the next block must not be
    // written onto a damaged one.
    const bool mended = CutDamagedTail(logPath, files.log.keptLength, desk.environment.clock.Now());
    state.questionFilePath = files.log.questionFilePath;
    StoreQuestions(state, files.questions);
    state.currentQuestion = 0;
    state.questionNumber = 0;
    state.hostName = files.log.hostName;
    // The host's name must be in the state by now, since the lines are built from it. Counting
    // from 0 includes the welcome line, which StartGame posts separately.
    questions.PostStartLines(0, state.delayLevel);
    // The restoring call is the argument, so it is complete before any of the panel is refreshed
    // from the state.
    ShowRecoveredGame(RestoreLoggedGame(state, files.log));
    desk.Events().GameRecovered(state, files.log);
    desk.Post(u"Game Recovered"_s);
    if (files.log.damaged || !mended)
        ReportDamagedLog(files.log.damaged, mended);
}

void RecoverCommand::ShowRecoveredGame(NextQuestion next) {
    GameState& state = desk.state;
    MainView& view = desk.view;
    view.SetText(TextBox::Players, QString::number(state.playerCount));
    ShowNextQuestion(state, view, next == NextQuestion::NoneLeft);
    view.SetText(TextBox::Text1,
                 QuestionBoxText(state, state.currentQuestion, AskedNote::Recovered));
    view.SetText(TextBox::MacroGuide, u"Recovery Complete"_s);
    // The sort comes before the list is filled, because a selected line is later turned into a
    // table position.
    SortPlayers(state);
    ShowPlayers(state, view);
    view.SetButtonEnabled(Button::Start, false);
    SetButtonsEnabled(view, {Button::Finish, Button::Ask, Button::Prev, Button::Next}, true);
    OpenScoresList(state, view, true);
    view.SetButtonEnabled(Button::Remove, false);
    state.gamePhase = GamePhase::GameRunning;
    MarkGameStarted(state, view, true);
}

// A copy of the whole damaged log stays in the archive.
void RecoverCommand::ReportDamagedLog(bool damaged, bool mended) {
    // A damaged log that was mended gives three lines, the last naming the archive; a damaged one
    // that was not mended gives three with the warning last. An undamaged log that could not be
    // mended gives the warning alone.
    QStringList lines;
    if (damaged)
        lines << u"The game log ended in an incomplete or damaged record, which was left out."_s
              << u"The game is recovered as of the last complete question."_s;
    if (damaged && mended)
        lines << u"A copy of the whole log is kept in "_s +
                     LogArchiveFolder(desk.state.logFilePath) + u'.';
    if (!mended)
        lines << u"The game log could not be mended: questions closed from now on may not be "
                 u"recoverable from it."_s;
    desk.view.ShowMessage(lines.join(u"\r\n"_s), u"Game Recovered"_s);
}

} // namespace quorvel
