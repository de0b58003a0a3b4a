/*
 * Hands out a text line by line, split at "\r\n" only. The lines are views into the reader's own
 * copy, so they must not be used after the next Begin.
 */
#include "ChatLineReader.h"

#include <utility>

namespace quorvel {

void ChatLineReader::Begin(QString newText, qsizetype start) {
    text = std::move(newText);
    position = qBound<qsizetype>(0, start, text.size());
}

// An empty view means either an empty line or the end of the text; the caller cannot tell which.
// For "a\r\nb" the calls give "a", "b" and then empty views.
QStringView ChatLineReader::Next() {
    const QStringView rest = QStringView(text).sliced(position);
    const qsizetype separator = rest.indexOf(u"\r\n");
    if (separator < 0) {
        position = text.size();
        return rest;
    }
    position += separator + 2;
    return rest.first(separator);
}

} // namespace quorvel
