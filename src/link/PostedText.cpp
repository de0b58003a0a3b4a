/*
 * Swaps low control characters for spaces in place, keeping the length.
 */
#include "PostedText.h"

namespace quorvel {

QString PostedText(QString text) {
    for (QChar& ch : text) {
        if (ch.unicode() < 0x20 && ch != u'\t')
            ch = u' ';
    }
    return text;
}

} // namespace quorvel
