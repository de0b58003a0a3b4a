#include "TextRules.h"

namespace quorvel {

QStringView TrimSpaces(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.sliced(start, end - start);
}

QChar AsciiLower(QChar ch) {
    return (ch >= u'A' && ch <= u'Z') ? QChar(ch.unicode() + (u'a' - u'A')) : ch;
}

} // namespace quorvel
