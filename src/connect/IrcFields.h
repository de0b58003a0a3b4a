#pragma once

#include "wadapi/ClientStatus.h"

#include <QString>
#include <QtGlobal>

namespace quorvel {

// Where the host logs in on IRC and as whom; the password is kept apart.
struct IrcFields {
    QString server;
    quint16 port = wadapi::kIrcTlsPort;
    bool tls = true;
    QString nick;
    QString channel;
    // Empty: no SASL login, and a password is the server's.
    QString saslAccount;
    // A PEM file of the authority that signed the server's own certificate,
    // trusted besides the system's; empty for none.
    QString caFile = {};
};

} // namespace quorvel
