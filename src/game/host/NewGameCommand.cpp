#include "NewGameCommand.h"

#include "HostDesk.h"
#include "MainView.h"
#include "PanelStates.h"
#include "SessionCommands.h"
#include "game/model/GameState.h"
#include "game/model/InitGameState.h"
#include "game/rules/GameUnderway.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

NewGameCommand::NewGameCommand(HostDesk& hostDesk, SessionCommands& sessionCommands)
    : desk(hostDesk), session(sessionCommands) {}

// The game log stays where it is, so Recover can bring the game back until
// the next Start moves the log into the archive.
void NewGameCommand::NewGame() {
    GameState& state = desk.state;
    if (!state.gameStarted)
        return;
    if (GameUnderway(state) &&
        !desk.view.AskYesNo(u"End this game and start a new one?"_s, u"New Game"_s))
        return;
    desk.Events().GameSetAside(state);
    ClearGame(state);
    desk.board.Clear();
    desk.RearmLogWarning();
    ShowStartupState();
    desk.Events().GameCleared(state);
}

void NewGameCommand::ShowStartupState() {
    GameState& state = desk.state;
    MainView& view = desk.view;
    view.RestoreDesign();
    view.ClearPlayerList();
    session.ShowStartupPanel();
    MarkGameStarted(state, view, false);
    desk.UpdateAnswersBoard();
}

} // namespace quorvel
