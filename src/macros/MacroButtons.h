#pragma once

#include "RunMacro.h"

namespace quorvel {

struct GameState;
class GameHost;
class MainView;

// The 40 macro buttons of the main window: a click posts the macro of that
// number into the room, resting the mouse on a button shows its name.
class MacroButtons : private MacroRun {
public:
    MacroButtons(GameState& gameState, GameHost& gameHost, MainView& mainView);

    void Command1Click(int index);
    void Command1MouseMove(int index);

private:
    void BeginBusy() override;
    void EndBusy() override;
    MacroValues Values() const override;
    void PostLine(const QString& line) override;
    void PauseAfterLine() override;
    void AnnouncePrizes() override;

    GameState& state;
    GameHost& host;
    MainView& view;
};

} // namespace quorvel
