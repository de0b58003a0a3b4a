#pragma once

#include <QString>

#include <optional>

namespace quorvel {

struct HostNameReading {
    // The welcome line stands somewhere in the chat text; until it does the
    // caller captures again.
    bool welcomeFound = false;
    // The host's name on the line of the last welcome line; none when the
    // chat text shows that line without ": " right in front of it, or with
    // nothing ahead of the colon.
    std::optional<QString> name;
};

// Reads the host's avatar name from the way the chat client shows the
// host's own welcome line: "<name>: ****   Welcome to ...".
HostNameReading ReadHostName(const QString& chatText);

} // namespace quorvel
