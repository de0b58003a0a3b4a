#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace irc {

// One message from the server, after RFC 1459/2812; IRCv3 message tags are
// skipped.
struct IrcMessage {
    // Without the leading ':'; empty when the message has none.
    QByteArray prefix;
    // Upper case, or three digits.
    QByteArray command;
    // The trailing parameter, when there is one, is the last.
    QList<QByteArray> params;

    // The nick of a "nick!user@host" prefix, or a server's name.
    QByteArray Nick() const;
    QByteArray Param(qsizetype index) const { return params.value(index); }
};

// The longest message without its tags, CR LF included.
constexpr qsizetype kMaxMessageBytes = 512;
// The longest tags part, the '@' and the space behind it included.
constexpr qsizetype kMaxTagBytes = 8191;

// A line without its line end. None when it is malformed or longer than the
// protocol allows.
std::optional<IrcMessage> ParseIrcMessage(QByteArrayView line);

} // namespace irc
