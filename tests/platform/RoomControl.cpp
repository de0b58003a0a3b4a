/*
 * Exchanges JSON objects with a room over a local socket, one per line in each direction; Send
 * blocks for its reply, so TryConnect has to succeed first.
 */
#include "RoomControl.h"

#include <QJsonDocument>

namespace {

constexpr int kReplyTimeoutMs = 10000;

} // namespace

bool RoomControl::TryConnect(const QString& socketPath, int waitMs) {
    socket.connectToServer(socketPath);
    return socket.waitForConnected(waitMs);
}

QString RoomControl::Send(const QJsonObject& command) {
    QJsonObject frame = command;
    frame.insert(QStringLiteral("op"), QStringLiteral("control"));
    socket.write(QJsonDocument(frame).toJson(QJsonDocument::Compact) + '\n');
    socket.flush();
    // A reply may arrive in pieces. The timeout applies to each wait for more bytes, not to the
    // reply as a whole.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kReplyTimeoutMs))
            return {};
    }
    return QJsonDocument::fromJson(socket.readLine())
        .object()
        .value(QStringLiteral("status"))
        .toString();
}
