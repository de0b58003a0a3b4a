#include "MacroButtons.h"

#include "game/AnnouncePrizes.h"
#include "game/GameHost.h"
#include "game/GameState.h"
#include "game/MainView.h"
#include "link/WApi.h"

#include <algorithm>

namespace quorvel {

MacroButtons::MacroButtons(GameState& gameState, GameHost& gameHost, WApi& chatLink,
                           MainView& mainView)
    : state(gameState), host(gameHost), link(chatLink), view(mainView) {}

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

MacroValues MacroButtons::Values() const {
    MacroValues values{state.hostName, state.answerMode, state.questionCount, state.gamePrizeCount};
    std::copy_n(state.substitutions.begin(), values.substitutions.size(),
                values.substitutions.begin());
    return values;
}

void MacroButtons::PostLine(const QString& line) {
    Post(line);
}

void MacroButtons::PauseAfterLine() {
    Pause(state.delayLevel);
}

void MacroButtons::AnnouncePrizes() {
    quorvel::AnnouncePrizes(state, *this);
}

void MacroButtons::Post(const QString& line) {
    link.SendChat(ChatRoom, QString(), line);
}

void MacroButtons::Pause(qint16 units) {
    host.Pause(units);
}

} // namespace quorvel
