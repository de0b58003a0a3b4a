#pragma once

#include "FrameReader.h"
#include "PluginSession.h"
#include "RequestDesk.h"

#include <QByteArray>
#include <QJsonObject>
#include <QLocalServer>
#include <QObject>

#include <map>

class QLocalSocket;

namespace room {

class Faults;
class Room;

// Serves the plug-in library's socket: reads request frames, answers each
// with its status and delivers chat text and notifications.
class RoomServer : public QObject {
    Q_OBJECT

public:
    RoomServer(Room& room, Faults& faults, QObject* parent = nullptr);
    ~RoomServer() override;

    // Refuses to take the name from a room that still listens on it; a
    // socket left behind by one that ended is removed.
    bool Listen(const QString& name, QString* error);
    QString FullServerName() const { return server.fullServerName(); }
    int PluginCount() const;
    // Every plug-in connection goes at once, without a word.
    void CutPlugins();

signals:
    void handled(const QString& op, const QString& status);
    void connectionsChanged();
    // A connection was turned away or cut for what it is or sent, in one line.
    void refused(const QString& reason);

private:
    struct Connection {
        wadapi::FrameReader frames;
        PluginSession session;
    };

    void Accept();
    void Read(QLocalSocket* socket);
    void Carry(QLocalSocket* socket, const Reply& reply);
    void SendText(QLocalSocket* socket);
    void Broadcast(const QJsonObject& frame);
    void NotifyEsp(const QString& from, const QString& to, const QString& text);
    void Drop(QLocalSocket* socket);

    Room& room;
    RequestDesk desk;
    QLocalServer server;
    std::map<QLocalSocket*, Connection> connections;
};

} // namespace room
