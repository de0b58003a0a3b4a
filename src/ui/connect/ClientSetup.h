#pragma once

#include "frmIrc.h"

#include "connect/ConnectChoice.h"
#include "connect/ConnectFile.h"
#include "ui/main/StatusNotes.h"

#include <QString>

#include <optional>

namespace quorvel {

class OwnChatClient;
class PasswordStore;
class WApi;
class frmQuorvel;

// The line under the panel that shows how the connection to the chat stands.
extern const StatusNote kConnectionNote;

// How Quorvel comes to a chat client of its own: at start when none runs,
// through the Connect Quorvel window (or the choice the command line made),
// and from File > Connect to IRC... while no game runs. The host reads the
// connection in the main window and hears in one box when the client ends.
class ClientSetup {
public:
    ClientSetup(OwnChatClient& ownClient, PasswordStore& passwordStore, QString programFolder,
                WApi& hostLink, frmQuorvel& mainWindow, ConnectChoice noClientChoice);
    ~ClientSetup();
    ClientSetup(const ClientSetup&) = delete;
    ClientSetup& operator=(const ClientSetup&) = delete;

    // For the load step when no chat client answers: true once one of
    // Quorvel's own serves, false when the host quits.
    bool StartAtStart();
    void ConnectToIrc();

private:
    bool Start(ConnectChoice choice, ConnectRecord& record);
    bool StartBridge(const IrcRequest& request);
    // The IRC dialog, filled as the host left it; the fields are kept in
    // the connect file and the password in the keyring as the host says.
    std::optional<IrcRequest> AskIrc(ConnectRecord& record);
    void KeepPassword(const IrcRequest& request);
    void ShowConnection(const QString& status);
    void Tell(const QString& text);

    OwnChatClient& client;
    PasswordStore& passwords;
    QString folder;
    WApi& link;
    frmQuorvel& window;
    ConnectChoice noClient;
    bool noKeyringTold = false;
};

} // namespace quorvel
