/*
 * Runs the program from start to exit and keeps the game state, the window and the chat link in
 * step. Load looks for another instance, opens the link and reads the settings, and ends the
 * program if one of these steps says so; only then does it show the settings. Menu clicks
 * afterwards store the choice in state and update its marks, while the second timer counts into
 * state.elapsedSeconds. Unload closes the link and saves the settings.
 */
#include "GameHost.h"

#include "GameState.h"
#include "InitGameState.h"
#include "MainControls.h"
#include "MainView.h"
#include "Ticker.h"
#include "Version.h"
#include "files/Settings.h"
#include "link/WApi.h"

#include <array>

namespace quorvel {
namespace {

constexpr std::array kTopMenus = {Menu::File, Menu::Edit, Menu::Options, Menu::Help};

} // namespace

// pacer and clockRandom are built from the environment member, since the parameter has been moved
// from; the class must therefore declare environment before them. Both callbacks capture this, so
// the host must stay at its address for as long as they can be called.
GameHost::GameHost(GameState& gameState, MainView& mainView, WApi& hostLink,
                   GameEnvironment gameEnvironment)
    : state(gameState), view(mainView), link(hostLink), environment(std::move(gameEnvironment)),
      pacer(this->environment.timer1), clockRandom(this->environment.clock) {
    this->environment.secondTimer.onTick = [this] { OnSecondTick(); };
    hostLink.SetNotice(
        [this](const QString& message) { this->view.SetText(TextBox::Text3, message); });
}

GameHost::LoadResult GameHost::Load() {
    if (environment.anotherInstanceRunning && environment.anotherInstanceRunning()) {
        view.ShowMessage(QStringLiteral("Bexmoor Quorvel is already running!"),
                         QStringLiteral("Bexmoor Quorvel Ending"));
        return LoadResult::EndProgram;
    }
    if (!link.Open()) {
        view.ShowMessage(
            QStringLiteral("Run-time error '10001':\r\n\r\nFailed to initialize DDE layer"),
            WApi::CurrentExecutableName());
        return LoadResult::EndProgram;
    }
    view.SetWindowCaption(QStringLiteral("Quorvel V") + VersionText());
    if (!InitGameState()) {
        // A bad settings file ends the program at once, and is not written back.
        unloaded = true;
        return LoadResult::EndProgram;
    }
    SetStartupButtons();
    view.SetText(TextBox::Text3, QStringLiteral("Load Questions"));
    // The timer is stopped before the count is set to 0, so the box starts at 0 and stays there
    // until something starts the timer.
    environment.secondTimer.Stop();
    state.elapsedSeconds = 0;
    view.SetText(TextBox::Seconds, QStringLiteral("0"));
    ShowDelayMarks();
    ShowModeMarks();
    LoadLookAlikeOption();
    PlaceWindow();
    view.SetMenuChecked(Menu::StayOnTop, state.stayOnTop != 0);
    view.SetStayOnTop(state.stayOnTop != 0);
    return LoadResult::Running;
}

bool GameHost::InitGameState() {
    ResetGameState(state);
    link.Register();
    return ReadSettings(state, environment.programFolder, view);
}

void GameHost::SetStartupButtons() {
    view.SetButtonEnabled(Button::Start, true);
    view.SetButtonCaption(Button::Start, QStringLiteral("Load"));
    for (Button button :
         {Button::Raffle, Button::Finish, Button::Prev, Button::Ask, Button::Next,
          Button::CountDown, Button::GetAnswers, Button::Remove, Button::Add, Button::Scores})
        view.SetButtonEnabled(button, false);
    view.SetButtonEnabled(Button::Command2, true);
}

void GameHost::ShowDelayMarks() {
    // A level outside 0 to 3 has no menu item: it stays in state and the marks are left as they
    // are.
    if (state.delayLevel < 0 || state.delayLevel > 3)
        return;
    for (int level = 0; level < int(kDelayItems.size()); ++level)
        view.SetMenuChecked(kDelayItems[level], level == state.delayLevel);
}

void GameHost::ShowModeMarks() {
    // Unlike ShowDelayMarks, this also corrects state: an unknown mode, such as the 0 of a
    // settings section without a "Mode" line, becomes First, so the menu and the game agree.
    if (state.answerMode != AnswerLast && state.answerMode != AnswerFlagged)
        state.answerMode = AnswerFirst;
    for (int mode = AnswerFirst; mode <= AnswerFlagged; ++mode)
        view.SetMenuChecked(kModeItems[mode - 1], mode == state.answerMode);
}

void GameHost::PlaceWindow() {
    // Both values must be above 0, so a missing position moves nothing, and neither does a window
    // saved at the very left or top edge.
    if (state.windowLeft > 0 && state.windowTop > 0)
        view.MoveWindowTwips(QPoint(state.windowLeft, state.windowTop));
}

void GameHost::Unload() {
    if (unloaded)
        return;
    // Set before the work starts, so a second call, such as a window close after ExitClick,
    // neither closes the link nor writes the file again.
    unloaded = true;
    view.SetPointer(Pointer::SizeNESW);
    view.SetPointer(Pointer::SizeNS);
    link.Close();
    view.SetPointer(Pointer::SizeNWSE);
    // The window's place is asked for here, at the moment of saving; state still holds the one
    // that was loaded.
    WriteSettings(state, environment.programFolder, view.WindowPlaceTwips(), view);
    view.SetPointer(Pointer::SizeWE);
}

void GameHost::ExitClick() {
    view.SetPointer(Pointer::Hourglass);
    Unload();
    view.SetPointer(Pointer::Default);
}

// Pairs with EndBusy. There is no counter, so pairs must not be nested: the inner EndBusy would
// turn the menus and macro buttons on while the outer work still runs.
void GameHost::BeginBusy() {
    view.FocusHolder();
    view.SetPointer(Pointer::Hourglass);
    for (Menu menu : kTopMenus)
        view.SetMenuEnabled(menu, false);
    view.SetMacroButtonsEnabled(false);
}

void GameHost::EndBusy() {
    for (Menu menu : kTopMenus)
        view.SetMenuEnabled(menu, true);
    view.SetMacroButtonsEnabled(true);
    view.SetPointer(Pointer::Default);
}

void GameHost::Pause(qint16 units) {
    pacer.Pause(units);
}

void GameHost::Post(const QString& line) {
    link.SendChat(ChatRoom, QString(), line);
}

void GameHost::OnSecondTick() {
    ++state.elapsedSeconds;
    view.SetText(TextBox::Seconds, QString::number(state.elapsedSeconds));
}

void GameHost::DelayItemClick(qint16 level) {
    state.delayLevel = level;
    ShowDelayMarks();
}

void GameHost::ModeItemClick(qint16 mode) {
    state.answerMode = mode;
    ShowModeMarks();
}

void GameHost::StayOnTopClick() {
    // The menu's check mark is what gets toggled; state and the window follow it, so it must be
    // read before it is set.
    const bool onTop = !view.IsMenuChecked(Menu::StayOnTop);
    view.SetMenuChecked(Menu::StayOnTop, onTop);
    state.stayOnTop = onTop ? kTrue : kFalse;
    view.SetStayOnTop(onTop);
}

void GameHost::AboutClick() {
    view.ShowAbout(environment.programFolder);
}

void GameHost::Frame1MouseMove() {
    view.SetText(TextBox::MacroGuide, QString());
}

} // namespace quorvel
