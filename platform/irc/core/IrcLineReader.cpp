/*
 * Gathers bytes in a buffer until a line end turns up. One chunk may hold several lines, so after
 * each Append the caller takes lines with Next until it returns nothing.
 */
#include "IrcLineReader.h"

namespace irc {

void IrcLineReader::Append(const QByteArray& bytes) {
    buffer += bytes;
}

std::optional<QByteArray> IrcLineReader::Next() {
    while (true) {
        const qsizetype end = buffer.indexOf('\n');
        if (end < 0) {
            // Too long already with no end in sight: the bytes go now, and skipping drops the rest
            // once its LF arrives.
            if (buffer.size() > kMaxLineBytes) {
                buffer.clear();
                skipping = true;
            }
            return std::nullopt;
        }
        QByteArray line = buffer.left(end);
        buffer.remove(0, end + 1);
        const bool overlong = skipping || line.size() > kMaxLineBytes;
        skipping = false;
        if (overlong)
            continue;
        if (line.endsWith('\r'))
            line.chop(1);
        return line;
    }
}

void IrcLineReader::Clear() {
    buffer.clear();
    skipping = false;
}

} // namespace irc
