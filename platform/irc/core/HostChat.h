#pragma once

#include <QString>

namespace irc {

// The host's side of the chat as the plug-in's requests reach it.
class HostChat {
public:
    // Offline: the bridge has given up, or keeps no more lines until the
    // host is back in the channel.
    enum class Posted { Queued, Busy, Offline, BadTarget };

    virtual ~HostChat() = default;
    virtual bool InChannel() const = 0;
    // A line in the channel.
    virtual Posted Say(const QString& text) = 0;
    // A private message.
    virtual Posted Esp(const QString& to, const QString& text) = 0;
};

} // namespace irc
