#pragma once

#include <QString>

namespace irc {

// A name that is sent to the server as one word, so no text from outside
// can add a command or a target of its own.
bool IsNick(const QString& name);
bool IsChannelName(const QString& name);

} // namespace irc
