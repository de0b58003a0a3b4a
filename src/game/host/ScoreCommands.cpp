/*
 * Carries out the host's corrections on the player selected in the list and posts the scores. Each
 * correction turns the selected line into a table position through SelectedPlayer, changes the
 * table, then refreshes what is shown and reports an event. A position holds only until the table
 * is next sorted or changed, so a player is remembered by name across such steps.
 */
#include "ScoreCommands.h"

#include "AnswerCommands.h"
#include "HostDesk.h"
#include "MainView.h"
#include "PanelStates.h"
#include "game/model/GameState.h"
#include "game/rules/ScoreCorrections.h"
#include "game/rules/ScoreReport.h"
#include "game/rules/SortPlayers.h"
#include "link/WApi.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

ScoreCommands::ScoreCommands(HostDesk& hostDesk, AnswerCommands& answerCommands)
    : desk(hostDesk), answers(answerCommands) {}

// The player of the selected line of List1; 0 when none is selected.
int ScoreCommands::SelectedPlayer() const {
    const int player = desk.view.SelectedPlayerLine() + 1;
    return player >= 1 && player <= desk.state.playerCount ? player : 0;
}

// The sort and the refill run even when nobody is selected; the qualified call reaches the free
// function of the same name.
void ScoreCommands::AddTenth() {
    GameState& state = desk.state;
    if (const int player = SelectedPlayer())
        desk.Post(quorvel::AddTenth(state.players[player]));
    SortPlayers(state);
    ShowPlayers(state, desk.view);
    desk.Events().PlayersCorrected(state);
}

void ScoreCommands::RemoveSelectedAnswer() {
    const int selected = SelectedPlayer();
    if (!selected)
        return;
    GameState& state = desk.state;
    const QString name = state.players[selected].name;
    // Every answer up to this moment, so that none of the removed one slips by.
    answers.GetAnswers();
    // Fetching answers may move players within the table, so the player is looked up again by
    // name. The old position is used if the name is not found.
    const int found = FindPlayerNamed(state, name);
    const QStringList told = RemoveAnswer(state, found != 0 ? found : selected);
    desk.UpdateAnswersBoard();
    desk.Events().AnswersCounted(state);
    for (const QString& player : told)
        answers.SendRemovalNotice(player);
}

void ScoreCommands::DeleteSelectedPlayer() {
    GameState& state = desk.state;
    MainView& view = desk.view;
    view.FocusHolder();
    const int line = view.SelectedPlayerLine();
    if (const int player = SelectedPlayer()) {
        // The name is copied because the notice is sent after the entry has left the table.
        const QString name = state.players[player].name;
        if (!view.AskYesNo(u"Delete "_s + name + u" from this game?"_s, u"Delete Player"_s))
            return;
        view.RemovePlayerLine(line);
        // Out of the table before the ESP's wait lets another handler in.
        DeletePlayer(state, player);
        desk.UpdateAnswersBoard();
        desk.Events().PlayersCorrected(state);
        desk.link.SendChat(ChatEsp, name, u"You have been removed from the game."_s);
    }
    view.SetText(TextBox::Players, QString::number(state.playerCount));
}

void ScoreCommands::PostScores() {
    quorvel::PostScores(desk.state, desk);
}

} // namespace quorvel
