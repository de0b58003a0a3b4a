#pragma once

#include "RunMacro.h"

#include "game/RoomPoster.h"

namespace quorvel {

struct GameState;
class GameHost;
class MainView;
class WApi;

// The 40 macro buttons of the main window: a click posts the macro of that
// number into the room, resting the mouse on a button shows its name.
class MacroButtons : private MacroRun, private RoomPoster {
public:
    MacroButtons(GameState& gameState, GameHost& gameHost, WApi& chatLink, MainView& mainView);

    void Command1Click(int index);
    void Command1MouseMove(int index);

private:
    void BeginBusy() override;
    void EndBusy() override;
    MacroValues Values() const override;
    void PostLine(const QString& line) override;
    void PauseAfterLine() override;
    void AnnouncePrizes() override;
    void Post(const QString& line) override;
    void Pause(qint16 units) override;

    GameState& state;
    GameHost& host;
    WApi& link;
    MainView& view;
};

} // namespace quorvel
