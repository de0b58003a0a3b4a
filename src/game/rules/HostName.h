#pragma once

#include <QString>

#include <optional>

namespace quorvel {

struct HostNameReading {
    // The welcome line ends a line of the chat text that is no ESP; until it
    // does the caller captures again.
    bool welcomeFound = false;
    // The host's name on the last such line; none when the chat text shows
    // the welcome line there without ": " right in front of it, or with
    // nothing ahead of the colon.
    std::optional<QString> name;
};

// Reads the host's avatar name from the way the chat client shows the
// host's own welcome line: "<name>: ****   Welcome to ...".
HostNameReading ReadHostName(const QString& chatText);

} // namespace quorvel
