#include "ChatLineReader.h"

#include "Utf16Search.h"

#include <utility>

namespace quorvel {

void ChatLineReader::Begin(QString newText, qsizetype start) {
    text = std::move(newText);
    position = qBound<qsizetype>(0, start, text.size());
}

// A search for the CR alone runs far faster than one for the pair; a CR
// without its LF stays part of the line.
QStringView ChatLineReader::Next() {
    const QStringView whole(text);
    for (qsizetype cr = IndexOfUnit(whole, position, u'\r'); cr >= 0;
         cr = IndexOfUnit(whole, cr + 1, u'\r')) {
        if (cr + 1 < whole.size() && whole[cr + 1] == u'\n') {
            const QStringView line = whole.sliced(position, cr - position);
            position = cr + 2;
            return line;
        }
    }
    const QStringView rest = whole.sliced(position);
    position = text.size();
    return rest;
}

} // namespace quorvel
