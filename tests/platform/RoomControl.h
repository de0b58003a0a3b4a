#pragma once

#include <QJsonObject>
#include <QLocalSocket>
#include <QString>

// The control side of a chat room process: commands such as "say", each
// answered with a status.
class RoomControl {
public:
    bool TryConnect(const QString& socketPath, int waitMs);
    void Close() { socket.abort(); }
    // Sends a control command and waits for its status; empty when none came.
    QString Send(const QJsonObject& command);

private:
    QLocalSocket socket;
};
