#pragma once

#include "PeerCredentials.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace wadapi {

// The next waiting plug-in that runs as this user, or none; a plug-in of
// another user is cut off and told to refused, and the next one is looked at.
template <typename Refused> QLocalSocket* NextOwnUserPlugin(QLocalServer& server, Refused refused) {
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        if (PeerIsOwnUser(socket->socketDescriptor()))
            return socket;
        refused();
        socket->abort();
        socket->deleteLater();
    }
    return nullptr;
}

} // namespace wadapi
