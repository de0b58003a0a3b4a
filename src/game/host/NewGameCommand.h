#pragma once

namespace quorvel {

class HostDesk;
class SessionCommands;

// File > New Game: the game that has been started is put aside and the panel
// comes back as the load step left it, for another game in the same run.
class NewGameCommand {
public:
    NewGameCommand(HostDesk& desk, SessionCommands& session);

    // Only once a game has started; a game that is not finished is ended
    // only when the host says so.
    void NewGame();

private:
    void ShowStartupState();

    HostDesk& desk;
    SessionCommands& session;
};

} // namespace quorvel
