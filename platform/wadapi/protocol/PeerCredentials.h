#pragma once

#include <QtGlobal>

#include <sys/socket.h>
#include <unistd.h>

// Whatever listens on the socket is believed as the chat client, and whatever
// connects to it can post as the host: both ends talk only to a process of
// their own user, as the kernel tells it for the Unix socket.

namespace wadapi {

inline bool PeerIsUser(qintptr descriptor, uid_t user) {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return length == sizeof credentials && credentials.uid == user;
}

inline bool PeerIsOwnUser(qintptr descriptor) {
    return PeerIsUser(descriptor, getuid());
}

} // namespace wadapi
