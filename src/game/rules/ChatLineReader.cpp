#include "ChatLineReader.h"

#include "Utf16Search.h"

#include <utility>

namespace quorvel {

void ChatLineReader::Begin(QString newText, qsizetype start) {
    text = std::move(newText);
    position = qBound<qsizetype>(0, start, text.size());
}

// A search for the CR alone runs far faster than one for the pair; a CR
// without its LF stays part of the line. The colon is noted on the way.
QStringView ChatLineReader::Next() {
    const QStringView whole(text);
    const qsizetype start = position;
    qsizetype found = -1;
    qsizetype end = whole.size();
    for (qsizetype cr = IndexOfUnitNoting(whole, start, u'\r', u':', found); cr >= 0;
         cr = IndexOfUnitNoting(whole, cr + 1, u'\r', u':', found)) {
        if (cr + 1 < whole.size() && whole[cr + 1] == u'\n') {
            end = cr;
            break;
        }
    }
    colon = found < 0 ? -1 : found - start;
    position = end == whole.size() ? end : end + 2;
    return whole.sliced(start, end - start);
}

} // namespace quorvel
