#pragma once

#include <QString>
#include <QtGlobal>

namespace quorvel {

// The league server as the host set it in quorvel-league.ini. The password
// is never here: it is kept in the desktop's keyring or given in the
// environment.
struct LeagueSettings {
    QString server;
    quint16 port = 5432;
    QString database;
    QString user;
    bool tls = true; // the server's certificate checked (verify-full)
    QString caFile;
    bool send = false; // Send My Games to the League
    // A server and a login to reach it with.
    bool Named() const { return !server.isEmpty() && !user.isEmpty(); }
    bool Set() const { return send && Named(); }
};

} // namespace quorvel
