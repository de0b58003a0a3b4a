/*
 * Accepts plug-in connections, reads their frames and writes back what the RequestDesk decides.
 * Bytes go from Read through the connection's FrameReader to desk.Handle, and Carry acts on the
 * resulting Reply. The connections map tells which sockets are still served: Drop takes a socket
 * out of it before closing it, so an iterator held across a reply may no longer be valid.
 * Broadcasts go to greeted sessions alone.
 */
#include "RoomServer.h"

#include "LinkProtocol.h"
#include "ListenAlone.h"
#include "OwnUserPlugins.h"
#include "Room.h"

#include <QLocalSocket>
#include <QTimer>

namespace room {

RoomServer::RoomServer(Room& chatRoom, Faults& faults, QObject* parent)
    : QObject(parent), room(chatRoom), desk(chatRoom, faults) {
    connect(&server, &QLocalServer::newConnection, this, &RoomServer::Accept);
    connect(&chatRoom, &Room::esped, this, &RoomServer::NotifyEsp);
}

// The map is destroyed before the server, so a socket closing in between would otherwise call Drop
// on a map that is gone.
RoomServer::~RoomServer() {
    for (auto& [socket, connection] : connections)
        socket->disconnect(this);
}

bool RoomServer::Listen(const QString& name, QString* error) {
    return wadapi::ListenAlone(server, name, error);
}

int RoomServer::PluginCount() const {
    int count = 0;
    for (const auto& [socket, connection] : connections)
        count += connection.session.greeted ? 1 : 0;
    return count;
}

void RoomServer::CutPlugins() {
    // Collected first because Drop erases from the map that this loop walks.
    std::vector<QLocalSocket*> plugins;
    for (const auto& [socket, connection] : connections) {
        if (connection.session.greeted)
            plugins.push_back(socket);
    }
    for (QLocalSocket* socket : plugins)
        Drop(socket);
}

void RoomServer::Accept() {
    const auto refuse = [this] {
        emit refused(QStringLiteral("Refused a plug-in that runs as another user."));
    };
    while (QLocalSocket* socket = wadapi::NextOwnUserPlugin(server, refuse)) {
        connections.emplace(socket, Connection{});
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { Drop(socket); });
        emit connectionsChanged();
        // Bytes that came before readyRead was connected may raise no further signal, so they are
        // read here.
        Read(socket);
    }
}

// A reply may cut this very connection, so it is looked up again for each line.
void RoomServer::Read(QLocalSocket* socket) {
    auto found = connections.find(socket);
    if (found == connections.end())
        return;
    found->second.frames.Append(socket->readAll());
    QByteArray line;
    while (found != connections.end() && found->second.frames.TakeLine(line)) {
        const QJsonObject frame = wadapi::DecodeFrame(line);
        const bool wasGreeted = found->second.session.greeted;
        const Reply reply = desk.Handle(found->second.session, frame);
        Carry(socket, reply);
        found = connections.find(socket);
        emit handled(frame.value(QStringLiteral("op")).toString(),
                     reply.cut ? QStringLiteral("cut") : reply.status);
        // A change of greeted alters PluginCount although the map keeps its size, so it is
        // announced here.
        if (found != connections.end() && found->second.session.greeted != wasGreeted)
            emit connectionsChanged();
    }
    if (found != connections.end() && found->second.frames.Overflowed()) {
        emit refused(QStringLiteral("Cut a plug-in that sent a line longer than %1 bytes.")
                         .arg(wadapi::MaxFrameBytes()));
        Drop(socket);
    }
}

void RoomServer::Carry(QLocalSocket* socket, const Reply& reply) {
    if (reply.cut) {
        Drop(socket);
        return;
    }
    socket->write(wadapi::EncodeFrame(QJsonObject{{QStringLiteral("op"), QStringLiteral("status")},
                                                  {QStringLiteral("status"), reply.status}}));
    // No value in textAfterMs means no text, and 0 means at once. For a delay the socket is the
    // timer's context, so the call lapses if the socket is deleted first.
    if (reply.textAfterMs == 0)
        SendText(socket);
    else if (reply.textAfterMs)
        QTimer::singleShot(*reply.textAfterMs, socket, [this, socket] { SendText(socket); });
    if (!reply.broadcast.isEmpty())
        Broadcast(reply.broadcast);
    // This comes last because it may drop this very socket, after which nothing more can be
    // written to it.
    if (reply.cutPlugins)
        CutPlugins();
}

// The text as it stands when it goes, lines said meanwhile included.
void RoomServer::SendText(QLocalSocket* socket) {
    socket->write(wadapi::EncodeFrame(QJsonObject{{QStringLiteral("op"), QStringLiteral("text")},
                                                  {QStringLiteral("text"), room.ChatText()}}));
}

void RoomServer::Broadcast(const QJsonObject& frame) {
    const QByteArray bytes = wadapi::EncodeFrame(frame);
    for (const auto& [socket, connection] : connections) {
        if (connection.session.greeted)
            socket->write(bytes);
    }
}

void RoomServer::NotifyEsp(const QString& from, const QString& to, const QString& text) {
    // ESPs to anybody but the host stop here; the case in which his name is written does not
    // matter.
    if (to.compare(room.HostName(), Qt::CaseInsensitive) != 0)
        return;
    Broadcast(QJsonObject{{QStringLiteral("op"), QStringLiteral("notify")},
                          {QStringLiteral("text1"), from},
                          {QStringLiteral("number"), 2},
                          {QStringLiteral("text2"), text}});
}

void RoomServer::Drop(QLocalSocket* socket) {
    // A second call for the same socket finds nothing to erase and stops, so connectionsChanged is
    // not sent twice.
    if (connections.erase(socket) == 0)
        return;
    // Disconnecting first keeps abort() from calling Drop again through disconnected. Deletion
    // waits for the event loop because Drop may run inside one of the socket's own signals.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    emit connectionsChanged();
}

} // namespace room
