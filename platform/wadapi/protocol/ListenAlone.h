#pragma once

#include <QLocalServer>
#include <QLocalSocket>
#include <QString>

namespace wadapi {

// A chat client takes the socket name only from one that has ended: a socket
// left behind is removed, one that still answers is left alone. Only the
// user's own programs may connect.
inline bool ListenAlone(QLocalServer& server, const QString& name, QString* error) {
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(100)) {
        *error = QStringLiteral("Another chat client is serving ") + name;
        return false;
    }
    QLocalServer::removeServer(name);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(name)) {
        *error = server.errorString();
        return false;
    }
    return true;
}

} // namespace wadapi
