/*
 * Brings the program up, shuts it down and handles the menu options that outlast a single game.
 * Load checks for another instance, opens the chat link, fills GameState from the startup files
 * and only then sets the panel from it; any failure on the way ends the program. The menu handlers
 * change one stored value and call the same Show method that Load uses, so marks and state agree.
 * Unload closes the link and writes the settings, with the unloaded flag keeping it to one run.
 */
#include "SessionCommands.h"

#include "HostDesk.h"
#include "PanelStates.h"
#include "StartupFiles.h"
#include "Ticker.h"
#include "files/LookAlikeOption.h"
#include "files/Settings.h"
#include "game/model/GameState.h"
#include "game/model/InitGameState.h"
#include "game/rules/GameUnderway.h"
#include "game/rules/Version.h"
#include "link/WApi.h"

namespace quorvel {

SessionCommands::SessionCommands(HostDesk& hostDesk) : desk(hostDesk) {}

LoadResult SessionCommands::Load() {
    MainView& view = desk.view;
    // The callback is optional and is tested before it is called; without one, no other instance
    // is assumed.
    if (desk.environment.anotherInstanceRunning && desk.environment.anotherInstanceRunning()) {
        view.ShowMessage(QStringLiteral("Bexmoor Quorvel is already running!"),
                         QStringLiteral("Bexmoor Quorvel Ending"));
        return LoadResult::EndProgram;
    }
    bool opened = desk.link.Open();
    // Opening is tried again for as long as startChatClient reports true. With no such callback,
    // or once it returns false, the loop ends and the error below is shown.
    while (!opened && desk.environment.startChatClient && desk.environment.startChatClient())
        opened = desk.link.Open();
    if (!opened) {
        view.ShowMessage(
            QStringLiteral("Run-time error '10001':\r\n\r\nFailed to initialize DDE layer"),
            WApi::CurrentExecutableName());
        return LoadResult::EndProgram;
    }
    view.SetWindowCaption(QStringLiteral("Quorvel V") + VersionText());
    // This has to come before the panel steps, which read the phase, delay, mode, window place and
    // stay-on-top setting from the state.
    if (!InitGameState()) {
        // A bad settings file ends the program at once, and is not written back.
        unloaded = true;
        return LoadResult::EndProgram;
    }
    ShowStartupPanel();
    ShowDelayMarks();
    ShowModeMarks();
    LoadLookAlikeOption();
    PlaceWindow();
    ShowStayOnTop();
    return LoadResult::Running;
}

void SessionCommands::ShowStartupPanel() {
    SetStartupButtons();
    desk.view.SetText(TextBox::Text3, QStringLiteral("Load Questions"));
    // The timer is stopped before the counter is cleared, so that seconds from an earlier game do
    // not run on.
    desk.environment.secondTimer.Stop();
    desk.state.elapsedSeconds = 0;
    desk.view.SetText(TextBox::Seconds, QStringLiteral("0"));
}

// The reset must come before the files are read, or it would act on the values just loaded. A
// false result makes Load end the program.
bool SessionCommands::InitGameState() {
    ResetGameState(desk.state);
    desk.link.Register();
    return ReadStartupFiles(desk.state, desk.environment.programFolder, desk.view);
}

void SessionCommands::SetStartupButtons() {
    OfferStart(desk.state, desk.view);
    SetButtonsEnabled(desk.view,
                      {Button::Raffle, Button::Finish, Button::Prev, Button::Ask, Button::Next,
                       Button::CountDown, Button::GetAnswers, Button::Remove, Button::Add},
                      false);
    OpenScoresList(desk.state, desk.view, false);
    desk.view.SetButtonEnabled(Button::Command2, true);
}

// Exactly the item whose position equals the level is checked: level 2 checks item 2 and clears
// the others. A level outside 0 to 3 leaves the marks as they are.
void SessionCommands::ShowDelayMarks() {
    const qint16 delayLevel = desk.state.delayLevel;
    if (delayLevel < 0 || delayLevel > 3)
        return;
    for (int level = 0; level < int(kDelayItems.size()); ++level)
        desk.view.SetMenuChecked(kDelayItems[level], level == delayLevel);
}

// Only a settings file can hold a code that is none of the three modes; it
// stands for First ESP then.
void SessionCommands::ShowModeMarks() {
    // Taken by reference, so the corrected code stays in the state and is not just used for the
    // marks. The menu items are indexed by code minus 1, which makes a valid code necessary before
    // the loop.
    qint16& code = desk.state.answerMode;
    if (code != qint16(AnswerMode::Last) && code != qint16(AnswerMode::Flagged))
        code = qint16(AnswerMode::First);
    for (AnswerMode mode : {AnswerMode::First, AnswerMode::Last, AnswerMode::Flagged})
        desk.view.SetMenuChecked(kModeItems[qint16(mode) - 1], mode == AnswerModeOf(code));
}

void SessionCommands::PlaceWindow() {
    const GameState& state = desk.state;
    // Both coordinates must be above 0; otherwise the window stays where it is.
    if (state.windowLeft > 0 && state.windowTop > 0)
        desk.view.MoveWindowTwips(QPoint(state.windowLeft, state.windowTop));
}

void SessionCommands::ShowStayOnTop() {
    const bool onTop = desk.state.stayOnTop;
    desk.view.SetMenuChecked(Menu::StayOnTop, onTop);
    desk.view.SetStayOnTop(onTop);
}

// The game log keeps the game, so Recover brings it back at the next start.
bool SessionCommands::MayExit() {
    // The tests run from left to right, so the host is asked only while a game is under way and
    // the program has not been unloaded.
    return unloaded || !GameUnderway(desk.state) ||
           desk.view.AskYesNo(
               QStringLiteral("A game is running. Exit Quorvel? File > Recover brings it back."),
               QStringLiteral("Exit"));
}

void SessionCommands::Unload(const UnloadProgress& progress) {
    if (unloaded)
        return;
    // Set before the work starts, so that a second call arriving during it returns at once.
    unloaded = true;
    const auto tell = [&progress](UnloadStage stage) {
        if (progress)
            progress(stage);
    };
    tell(UnloadStage::ClosingLink);
    desk.link.Close();
    tell(UnloadStage::WritingSettings);
    desk.view.ShowFileFailure(
        WriteSettings(desk.state, desk.environment.programFolder, desk.view.WindowPlaceTwips()));
    tell(UnloadStage::Done);
}

// The level is stored unchecked, so callers must pass 0 to 3 for the marks to follow it.
void SessionCommands::DelayItemClick(qint16 level) {
    desk.state.delayLevel = level;
    ShowDelayMarks();
}

void SessionCommands::ModeItemClick(AnswerMode mode) {
    desk.state.answerMode = qint16(mode);
    ShowModeMarks();
}

void SessionCommands::StayOnTopClick() {
    desk.state.stayOnTop = !desk.state.stayOnTop;
    ShowStayOnTop();
}

void SessionCommands::LoadLookAlikeOption() {
    const bool on = ReadLookAlikeOption(desk.environment.programFolder);
    desk.board.SetCountLookAlikeAsOne(on);
    desk.view.SetMenuChecked(Menu::LookAlike, on);
}

// The answers board holds this option, not GameState, and it is written to its own file right away
// instead of waiting for Unload. The board is refreshed last, so it shows the counts under the new
// setting.
void SessionCommands::LookAlikeClick() {
    const bool on = !desk.board.CountsLookAlikeAsOne();
    desk.board.SetCountLookAlikeAsOne(on);
    desk.view.SetMenuChecked(Menu::LookAlike, on);
    desk.view.ShowFileFailure(WriteLookAlikeOption(on, desk.environment.programFolder));
    desk.UpdateAnswersBoard();
}

void SessionCommands::AboutClick() {
    desk.view.ShowAbout(desk.environment.programFolder);
}

// The raffles start again from the first prize of the edited list.
void SessionCommands::OpenEditor(Editor editor) {
    desk.view.OpenEditor(editor);
    // An empty prize list leaves currentRaffle as it was, and so do the other editors.
    if (editor == Editor::RafflePrizes && desk.state.rafflePrizeCount > 0)
        desk.state.currentRaffle = 1;
}

} // namespace quorvel
