#pragma once

#include "IrcMessage.h"

#include <QByteArray>

#include <optional>

namespace irc {

// Cuts the bytes from the server into lines. A line longer than the protocol
// allows is dropped whole, however long it grows, so the buffer stays small.
class IrcLineReader {
public:
    static constexpr qsizetype kMaxLineBytes = kMaxTagBytes + kMaxMessageBytes;

    void Append(const QByteArray& bytes);
    // The next whole line without its CR LF (a bare LF ends one too).
    std::optional<QByteArray> Next();
    void Clear();

private:
    QByteArray buffer;
    // Inside an overlong line: everything up to its end goes.
    bool skipping = false;
};

} // namespace irc
