/*
 * Narrows a view from both ends without copying, so the result lives only as long as the caller's
 * characters.
 */
#include "TrimSpaces.h"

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

} // namespace quorvel
