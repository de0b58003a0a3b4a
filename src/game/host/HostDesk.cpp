/*
 * Holds what the commands share and keeps the busy state that decides what the host may do
 * meanwhile. A depth counter, not a flag, tracks the steps, so brackets may nest as long as each
 * BeginBusy gets its EndBusy. The board's commands follow from that depth and from
 * boardOpenInStep, and the window is told whenever one of them changes.
 */
#include "HostDesk.h"

#include "MainView.h"
#include "Ticker.h"
#include "game/model/GameState.h"
#include "link/WApi.h"

#include <array>

namespace quorvel {
namespace {

constexpr std::array kTopMenus = {Menu::File, Menu::Edit, Menu::View, Menu::Options, Menu::Help};

} // namespace

// The pacer takes its timer from the environment member, which therefore has to stay declared
// ahead of it.
HostDesk::HostDesk(GameState& gameState, MainView& mainView, WApi& hostLink,
                   GameEnvironment gameEnvironment)
    : state(gameState), view(mainView), link(hostLink), environment(std::move(gameEnvironment)),
      pacer(environment.timer1) {
    // Both callbacks hold this desk's address, so it must not be moved, and must live as long as
    // they can be called.
    environment.secondTimer.onTick = [this] { OnSecondTick(); };
    link.SetNotice([this](const QString& message) { view.SetText(TextBox::Text3, message); });
}

void HostDesk::BeginBusy() {
    // Counted before ShowBoardCommands, which reads the depth; EndBusy likewise counts down first.
    ++busyDepth;
    ShowBoardCommands();
    view.FocusHolder();
    view.SetPointer(Pointer::Hourglass);
    for (Menu menu : kTopMenus)
        view.SetMenuEnabled(menu, false);
    view.SetMacroButtonsEnabled(false);
}

void HostDesk::EndBusy() {
    for (Menu menu : kTopMenus)
        view.SetMenuEnabled(menu, true);
    view.SetMacroButtonsEnabled(true);
    view.SetPointer(Pointer::Default);
    --busyDepth;
    ShowBoardCommands();
}

void HostDesk::Pause(qint16 units) {
    pacer.Pause(units);
}

void HostDesk::Post(const QString& line) {
    link.SendChat(ChatRoom, QString(), line);
}

bool HostDesk::CaptureChat() {
    const std::optional<QString> text = link.CaptureChatText();
    state.chatText = text.value_or(QString());
    return text.has_value();
}

bool HostDesk::PostAsStep(const QStringList& lines) {
    if (StepRunning())
        return false;
    BeginBusy();
    view.HoldGameButtons(true);
    for (qsizetype line = 0; line < lines.size(); ++line) {
        Post(lines[line]);
        // The pause stands between lines only: three lines get two pauses, and an empty list gets
        // none.
        if (line + 1 < lines.size())
            Pause(state.delayLevel);
    }
    view.HoldGameButtons(false);
    EndBusy();
    return true;
}

void HostDesk::UpdateAnswersBoard() {
    board.Update(state);
    view.RefreshAnswersBoard();
}

void HostDesk::OpenBoardInStep(bool open) {
    boardOpenInStep = open;
    ShowBoardCommands();
}

void HostDesk::ShowBoardCommands() {
    view.SetBoardCommandsEnabled(BoardCommandsOpen());
}

void HostDesk::WarnLogFailure() {
    if (logFailureShown)
        return;
    // Set before the box goes up, so a failure reported while it is open brings no second one.
    logFailureShown = true;
    view.ShowMessage(QStringLiteral("The game log %1 cannot be written.\r\n"
                                    "The game goes on, but it cannot be recovered from this log.")
                         .arg(state.logFilePath),
                     QStringLiteral("Problem with Game Log"));
}

void HostDesk::OnSecondTick() {
    ++state.elapsedSeconds;
    view.SetText(TextBox::Seconds, QString::number(state.elapsedSeconds));
}

} // namespace quorvel
