/*
 * Runs the macro behind a clicked button: RunMacro gets the macro's text and this object, which as
 * a MacroRun supplies the values from the game state and hands posting, pausing and the busy state
 * to the host.
 */
#include "MacroButtons.h"

#include "game/host/GameHost.h"
#include "game/host/MainView.h"
#include "game/model/GameState.h"
#include "game/rules/AnnouncePrizes.h"

#include <algorithm>

namespace quorvel {

MacroButtons::MacroButtons(GameState& gameState, GameHost& gameHost, MainView& mainView)
    : state(gameState), host(gameHost), view(mainView) {}

void MacroButtons::Command1Click(int index) {
    RunMacro(state.macros[index].text, *this);
}

void MacroButtons::Command1MouseMove(int index) {
    view.SetText(TextBox::MacroGuide, state.macros[index].name);
}

void MacroButtons::BeginBusy() {
    host.BeginBusy();
}

void MacroButtons::EndBusy() {
    host.EndBusy();
}

// Gives a copy of the state as it is at the call. As many substitutions are copied as MacroValues
// holds, so the state must have at least that many.
MacroValues MacroButtons::Values() const {
    MacroValues values{state.hostName, state.answerMode, state.questionCount, state.gamePrizeCount};
    std::copy_n(state.substitutions.begin(), values.substitutions.size(),
                values.substitutions.begin());
    return values;
}

void MacroButtons::PostLine(const QString& line) {
    host.Post(line);
}

void MacroButtons::PauseAfterLine() {
    host.Pause(state.delayLevel);
}

void MacroButtons::AnnouncePrizes() {
    quorvel::AnnouncePrizes(state, host);
}

} // namespace quorvel
