#pragma once

#include <QString>
#include <QtGlobal>

namespace quorvel {

constexpr quint16 kIrcTlsPort = 6697;
constexpr quint16 kIrcPlainPort = 6667;

// Where the host logs in on IRC and as whom; the password is kept apart.
struct IrcFields {
    QString server;
    quint16 port = kIrcTlsPort;
    bool tls = true;
    QString nick;
    QString channel;
    // Empty: no SASL login, and a password is the server's.
    QString saslAccount;
};

} // namespace quorvel
