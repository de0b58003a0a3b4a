#pragma once

#include "ChatLog.h"
#include "ChatTranscript.h"
#include "IrcOptions.h"
#include "IrcSession.h"
#include "PluginServer.h"

#include <QObject>
#include <QString>

namespace irc {

// One run of the bridge: the chat log, its transcript, the IRC session and
// the plug-in socket.
class IrcBridge : public QObject {
public:
    explicit IrcBridge(const IrcOptions& bridgeOptions, QObject* parent = nullptr);

    // Opens the transcript, serves the socket and connects to the server.
    bool Start(QString* error);
    QString SocketName() const;
    QString FullServerName() const { return server.FullServerName(); }
    IrcSession& Session() { return session; }
    const ChatLog& Chat() const { return chat; }
    // Plug-ins that are connected now.
    int PluginCount() const { return server.ConnectionCount(); }

private:
    IrcOptions options;
    ChatLog chat;
    ChatTranscript transcript;
    IrcSession session;
    PluginServer server;
};

} // namespace irc
