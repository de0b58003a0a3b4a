/*
 * Accepts local plug-in connections and answers their framed requests. Accept enters each socket
 * in connections, Read collects its bytes into frames and passes each to the desk, and the reply
 * goes back as a status frame, followed by the chat text if the reply calls for it. NotifyEsp
 * pushes private messages to the connections that have greeted. Drop takes a socket out of the map
 * again.
 */
#include "PluginServer.h"

#include "ChatLog.h"
#include "LinkProtocol.h"
#include "ListenAlone.h"
#include "OwnUserPlugins.h"

#include <QLocalSocket>

namespace irc {
namespace {

QJsonObject StatusFrame(const QString& status) {
    return {{QStringLiteral("op"), QStringLiteral("status")}, {QStringLiteral("status"), status}};
}

} // namespace

PluginServer::PluginServer(HostChat& chat, const ChatLog& chatLog, QObject* parent)
    : QObject(parent), log(chatLog), desk(chat) {
    connect(&server, &QLocalServer::newConnection, this, &PluginServer::Accept);
}

PluginServer::~PluginServer() {
    // Without this, a socket closing while the members are destroyed could call Drop on a map that
    // is already gone.
    for (auto& [socket, connection] : connections)
        socket->disconnect(this);
}

bool PluginServer::Listen(const QString& name, QString* error) {
    return wadapi::ListenAlone(server, name, error);
}

void PluginServer::Accept() {
    // Only the user's own plug-in may post as the host.
    const auto refused = [] {
        qWarning("quorvel-irc: refused a plug-in that runs as another user");
    };
    while (QLocalSocket* socket = wadapi::NextOwnUserPlugin(server, refused)) {
        // The entry must exist before Read, which ignores sockets it does not find.
        connections.emplace(socket, Connection{});
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { Drop(socket); });
        // Bytes that came before readyRead was connected may raise no new signal, so they are read
        // here.
        Read(socket);
    }
}

void PluginServer::Read(QLocalSocket* socket) {
    const auto found = connections.find(socket);
    if (found == connections.end())
        return;
    Connection& connection = found->second;
    connection.frames.Append(socket->readAll());
    QByteArray line;
    while (connection.frames.TakeLine(line)) {
        const BridgeReply reply = desk.Handle(connection.plugin, wadapi::DecodeFrame(line));
        socket->write(wadapi::EncodeFrame(StatusFrame(reply.status)));
        if (reply.withText)
            socket->write(wadapi::EncodeFrame({{QStringLiteral("op"), QStringLiteral("text")},
                                               {QStringLiteral("text"), log.ChatText()}}));
    }
    if (connection.frames.Overflowed()) {
        qWarning("quorvel-irc: cut a plug-in that sent a line longer than %lld bytes",
                 qlonglong(wadapi::MaxFrameBytes()));
        // Drop erases the entry that connection refers to, so nothing may use it afterwards.
        Drop(socket);
    }
}

void PluginServer::NotifyEsp(const QString& from, const QString& text) {
    const QByteArray frame = wadapi::EncodeFrame({{QStringLiteral("op"), QStringLiteral("notify")},
                                                  {QStringLiteral("text1"), from},
                                                  {QStringLiteral("number"), 2},
                                                  {QStringLiteral("text2"), text}});
    for (const auto& [socket, connection] : connections) {
        if (connection.plugin.greeted)
            socket->write(frame);
    }
}

void PluginServer::Drop(QLocalSocket* socket) {
    // A second call for the same socket ends here. The socket goes by deleteLater because this may
    // run inside one of its own signals.
    if (connections.erase(socket) == 0)
        return;
    socket->disconnect(this);
    socket->deleteLater();
}

} // namespace irc
