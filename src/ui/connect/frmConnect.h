#pragma once

#include "connect/ConnectChoice.h"

#include <QDialog>

namespace quorvel {

// "Connect Quorvel": shown at start when no chat client runs, it offers the
// rehearsal room, an IRC server, or the end of the program. The choice made
// last stands first and is the default button.
class frmConnect : public QDialog {
    Q_OBJECT
public:
    frmConnect(ConnectChoice offeredFirst, QWidget* parent = nullptr);

    // Room, Irc or Quit; closing the window is Quit.
    static ConnectChoice Ask(ConnectChoice offeredFirst, QWidget* parent);
    ConnectChoice Chosen() const { return chosen; }

private:
    void AddChoice(ConnectChoice choice, bool first);

    ConnectChoice chosen = ConnectChoice::Quit;
};

} // namespace quorvel
