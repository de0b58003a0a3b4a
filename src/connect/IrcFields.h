#pragma once

#include "wadapi/ClientStatus.h"

#include <QString>

namespace quorvel {

// The IRC dialog's fields; the password is kept apart.
struct IrcFields : wadapi::IrcAccount {
    // A PEM file of the authority that signed the server's own certificate,
    // trusted besides the system's; empty for none.
    QString caFile = {};
};

} // namespace quorvel
