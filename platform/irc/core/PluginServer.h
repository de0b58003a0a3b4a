#pragma once

#include "BridgeDesk.h"
#include "FrameReader.h"
#include "PluginConnection.h"

#include <QByteArray>
#include <QJsonObject>
#include <QLocalServer>
#include <QObject>

#include <map>

class QLocalSocket;

namespace irc {

class ChatLog;

// Serves the plug-in library's socket as the chat client does: answers each
// request with its status, sends the chat text when asked and announces each
// ESP that reaches the host.
class PluginServer : public QObject {
    Q_OBJECT

public:
    PluginServer(HostChat& chat, const ChatLog& chatLog, QObject* parent = nullptr);
    ~PluginServer() override;

    bool Listen(const QString& name, QString* error);
    QString FullServerName() const { return server.fullServerName(); }
    int ConnectionCount() const { return int(connections.size()); }
    void NotifyEsp(const QString& from, const QString& text);

private:
    struct Connection {
        wadapi::FrameReader frames;
        PluginConnection plugin;
    };

    void Accept();
    void Read(QLocalSocket* socket);
    void Drop(QLocalSocket* socket);

    const ChatLog& log;
    BridgeDesk desk;
    QLocalServer server;
    std::map<QLocalSocket*, Connection> connections;
};

} // namespace irc
