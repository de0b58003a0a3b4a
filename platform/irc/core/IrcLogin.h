#pragma once

#include "ClientStatus.h"

#include <QList>
#include <QSslCertificate>
#include <QString>

namespace irc {

// Where the host logs in and as whom.
struct IrcLogin {
    QString server{};
    quint16 port = wadapi::kIrcTlsPort;
    bool tls = true;
    // Trusted besides the system's authorities, for a server with a
    // certificate of its own.
    QList<QSslCertificate> trusted{};
    QString nick{};
    QString channel{};
    // A server password, or the SASL PLAIN password when an account is named.
    QString password{};
    QString saslAccount{};
};

} // namespace irc
