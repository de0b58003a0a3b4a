#include "GameHost.h"

#include "GameState.h"
#include "MainView.h"
#include "RaffleLines.h"
#include "ScoreCorrections.h"
#include "ScoreReport.h"
#include "SortPlayers.h"
#include "link/WApi.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

// The player of the selected line of List1; 0 when none is selected.
int GameHost::SelectedPlayer() const {
    const int player = view.SelectedPlayerLine() + 1;
    return player >= 1 && player <= state.playerCount ? player : 0;
}

void GameHost::cmdAddBtnClick() {
    BeginBusy();
    if (const int player = SelectedPlayer())
        Post(AddTenth(state.players[player]));
    SortPlayers(state);
    ShowPlayers();
    EndBusy();
}

void GameHost::cmdRemoveBtnClick() {
    BeginBusy();
    if (const int player = SelectedPlayer())
        RemoveSelectedAnswer(player);
    EndBusy();
}

void GameHost::RemoveSelectedAnswer(int selected) {
    const QString name = state.players[selected].name;
    // Every answer up to this moment, so that none of the removed one slips by.
    GetAnswers();
    const int found = FindPlayerNamed(state, name);
    const QStringList told = RemoveAnswer(state, found != 0 ? found : selected);
    UpdateAnswersBoard();
    for (const QString& player : told)
        SendRemovalNotice(player);
}

void GameHost::mnuDeleteItemClick() {
    view.FocusHolder();
    const int line = view.SelectedPlayerLine();
    if (const int player = SelectedPlayer()) {
        view.RemovePlayerLine(line);
        // Out of the table before the ESP's wait lets another handler in.
        const QString name = state.players[player].name;
        DeletePlayer(state, player);
        UpdateAnswersBoard();
        link.SendChat(ChatEsp, name, u"You have been removed from the game."_s);
    }
    view.SetText(TextBox::Players, QString::number(state.playerCount));
}

void GameHost::cmdScoresBtnClick() {
    BeginBusy();
    if (state.gamePhase == PhaseGameRunning)
        PostScores(state, *this);
    else if (state.gamePhase == PhaseRaffle)
        PostRaffleWinners(state, *this);
    EndBusy();
}

} // namespace quorvel
