/*
 * Gets a chat client of the program's own running and tells the host how the connection stands. At
 * start it asks until a client serves or the host quits; later the menu item puts an IRC client in
 * place while the link is closed. Both ways share AskIrc and StartBridge. The client's signals and
 * the link's closed notice end in one status note and one kind of message box.
 */
#include "ClientSetup.h"

#include "frmConnect.h"
#include "ui/main/frmQuorvel.h"

#include "connect/OwnChatClient.h"
#include "connect/PasswordStore.h"
#include "link/WApi.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

const QString kTitle = u"Connect Quorvel"_s;

QString EndedText(const QString& message) {
    return message +
           u"\r\n\r\nThe game stays as it is. Before a game starts, File > Connect to IRC... "
           "connects again; to go on with a game, close Quorvel, start it again, connect, and "
           "choose File > Recover."_s;
}

} // namespace

// The panel is narrow: a refusal and the reconnect after it take lines.
const StatusNote kConnectionNote{u"lblConnection"_s, u"Connection"_s,
                                 u"How the connection to the chat stands"_s, 3, false};

ClientSetup::ClientSetup(OwnChatClient& ownClient, PasswordStore& passwordStore,
                         QString programFolder, WApi& hostLink, frmQuorvel& mainWindow,
                         ConnectChoice noClientChoice)
    : client(ownClient), passwords(passwordStore), folder(std::move(programFolder)), link(hostLink),
      window(mainWindow), noClient(noClientChoice) {
    window.OnMenuItem(Menu::ConnectIrc, window, [this] { ConnectToIrc(); });
    window.Notes().Add(kConnectionNote);
    QObject::connect(&client, &OwnChatClient::statusChanged, &window,
                     [this](const QString& status) { ShowConnection(status); });
    QObject::connect(&client, &OwnChatClient::ended, &window,
                     [this](const QString& message) { Tell(EndedText(message)); });
    QObject::connect(&client, &OwnChatClient::refused, &window,
                     [this](const QString& message) { Tell(message); });
    // A client of Quorvel's own is told by its end, with its reason.
    link.SetClosedNotice([this](const QString& why) {
        if (client.HasStarted())
            return;
        ShowConnection(u"Not connected"_s);
        Tell(EndedText(why));
    });
}

ClientSetup::~ClientSetup() {
    // The notice captures this object, so the link must not keep it any longer.
    link.SetClosedNotice({});
}

// The command line's choice counts once; should it fail, the window asks.
bool ClientSetup::StartAtStart() {
    // Read once for the whole loop. AskIrc changes it in place, so a second try opens with what
    // the host typed in the first.
    ConnectRecord record = ReadConnectFile(folder);
    ConnectChoice choice = std::exchange(noClient, ConnectChoice::Ask);
    for (;;) {
        if (choice == ConnectChoice::Ask)
            choice = frmConnect::Ask(record.lastChoice, &window);
        if (choice == ConnectChoice::Quit)
            return false;
        if (Start(choice, record)) {
            // Recorded only after a success, so a choice that failed is not offered first next
            // time.
            record.lastChoice = choice;
            window.ShowFileFailure(WriteConnectFile(folder, record));
            return true;
        }
        // Without this the loop would repeat the failed choice without asking. A cancelled IRC
        // dialog comes back here too.
        choice = ConnectChoice::Ask;
    }
}

// Any choice but Irc starts the room; the caller has dealt with Quit and Ask before. False comes
// without a message when the IRC dialog was cancelled, and after one when a start failed.
bool ClientSetup::Start(ConnectChoice choice, ConnectRecord& record) {
    if (choice == ConnectChoice::Irc) {
        const std::optional<IrcRequest> request = AskIrc(record);
        return request && StartBridge(*request);
    }
    QString error;
    if (client.StartRoom(&error))
        return true;
    Tell(error);
    return false;
}

bool ClientSetup::StartBridge(const IrcRequest& request) {
    QString error;
    if (client.StartBridge(request.fields, request.password, &error))
        return true;
    Tell(error);
    return false;
}

// The link is closed before the client it speaks to goes, and opened again
// to whichever client then serves.
void ClientSetup::ConnectToIrc() {
    ConnectRecord record = ReadConnectFile(folder);
    // Asked before the link is closed, so that a cancel leaves the present connection alone.
    const std::optional<IrcRequest> request = AskIrc(record);
    if (!request)
        return;
    link.Close();
    if (StartBridge(*request)) {
        record.lastChoice = ConnectChoice::Irc;
        window.ShowFileFailure(WriteConnectFile(folder, record));
    }
    // Tried even when the bridge failed, as another client may answer.
    if (link.Open())
        link.Register();
    else
        ShowConnection(u"Not connected: no chat client is running"_s);
}

std::optional<IrcRequest> ClientSetup::AskIrc(ConnectRecord& record) {
    IrcRequest shown{record.irc, QString(), record.rememberPassword};
    // The password is looked up under the fields as last saved, before the host can edit them.
    // With none found, the box starts empty.
    if (record.rememberPassword)
        shown.password = passwords.Read(PasswordKey(record.irc)).value_or(QString());
    std::optional<IrcRequest> request = frmIrc::Ask(shown, &window);
    if (!request)
        return std::nullopt;
    record.irc = request->fields;
    record.rememberPassword = request->remember;
    // Saved before the connection is tried, so the fields survive a failed try.
    window.ShowFileFailure(WriteConnectFile(folder, record));
    KeepPassword(*request);
    return request;
}

void ClientSetup::KeepPassword(const IrcRequest& request) {
    // The qualified name is needed: the method hides the free function of the same name.
    const PasswordKept kept = quorvel::KeepPassword(passwords, PasswordKey(request.fields),
                                                    request.password, request.remember);
    if (kept == PasswordKept::NotLetGo)
        Tell(u"The keyring would not let go of the remembered IRC password, so it is still "
             "kept there."_s);
    else if (kept == PasswordKept::NoKeyring && !std::exchange(noKeyringTold, true))
        Tell(u"There is no keyring to remember the password in, so Quorvel asks for it each "
             "time."_s);
}

void ClientSetup::ShowConnection(const QString& status) {
    window.Notes().Show(kConnectionNote, status);
}

void ClientSetup::Tell(const QString& text) {
    window.ShowMessage(text, kTitle);
}

} // namespace quorvel
