#pragma once

#include "files/FileOutcome.h"

#include "ConnectChoice.h"
#include "IrcFields.h"

#include <QString>

namespace quorvel {

// How the host connected last: the choice, and the IRC dialog's fields.
// The password is never among them.
struct ConnectRecord {
    ConnectChoice lastChoice = ConnectChoice::Room;
    IrcFields irc;
    bool rememberPassword = false;
};

// quorvel-connect.ini in the program's folder, beside the settings file.
QString ConnectFilePath(const QString& programFolder);

// A missing or unreadable file, or a line it does not know, leaves the
// defaults.
ConnectRecord ReadConnectFile(const QString& programFolder);
FileOutcome WriteConnectFile(const QString& programFolder, const ConnectRecord& record);

} // namespace quorvel
