/*
 * Puts the host's regroupings of the answers through one gate, which changes the desk's board and
 * then has the window redraw it.
 */
#include "BoardCommands.h"

#include "HostDesk.h"
#include "MainView.h"

namespace quorvel {

BoardCommands::BoardCommands(HostDesk& hostDesk) : desk(hostDesk) {}

template <typename Change> bool BoardCommands::Apply(Change change) {
    if (!desk.BoardCommandsOpen())
        return false;
    change();
    desk.view.RefreshAnswersBoard();
    // True says the change was let through, not that it altered a group.
    return true;
}

bool BoardCommands::SameAnswer(const QList<int>& groups) {
    // Capturing by reference holds because Apply runs the change before it returns.
    return Apply([this, &groups] { desk.board.SameAnswer(desk.state, groups); });
}

bool BoardCommands::Split(int group) {
    return Apply([this, group] { desk.board.Split(desk.state, group); });
}

bool BoardCommands::KeepText(int group, const QString& text) {
    return Apply([this, group, &text] { desk.board.KeepText(desk.state, group, text); });
}

} // namespace quorvel
