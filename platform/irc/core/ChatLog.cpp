/*
 * Keeps the shown lines in a queue with a running byte count, which must stay the sum of SizeOf
 * over the lines held.
 */
#include "ChatLog.h"

namespace irc {

ChatLog::ChatLog(qint64 limitBytes, QObject* parent) : QObject(parent), maxBytes(limitBytes) {}

void ChatLog::Show(const QString& line) {
    lines.push_back(line);
    bytes += SizeOf(line);
    // A line larger than the limit empties the queue, itself included, but is still announced
    // below.
    while (bytes > maxBytes && !lines.empty()) {
        bytes -= SizeOf(lines.front());
        lines.pop_front();
    }
    emit shown(line);
}

QString ChatLog::ChatText() const {
    QString text;
    text.reserve(bytes);
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

qint64 ChatLog::SizeOf(const QString& line) {
    return line.toUtf8().size() + 2;
}

} // namespace irc
