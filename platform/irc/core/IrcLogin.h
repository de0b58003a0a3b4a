#pragma once

#include "ClientStatus.h"

#include <QList>
#include <QSslCertificate>
#include <QString>

namespace irc {

// Where the host logs in, as whom, and with what.
struct IrcLogin : wadapi::IrcAccount {
    // Trusted besides the system's authorities, for a server with a
    // certificate of its own.
    QList<QSslCertificate> trusted{};
    // A server password, or the SASL PLAIN password when an account is named.
    QString password{};
};

} // namespace irc
