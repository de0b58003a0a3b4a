/*
 * Walks the text once, carrying only whether the last character was a separator, so runs of
 * separators need no special case.
 */
#include "ProperCase.h"

namespace quorvel {
namespace {

bool IsWordSeparator(QChar ch) {
    switch (ch.unicode()) {
    case u' ':
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\0':
        return true;
    default:
        return false;
    }
}

} // namespace

QString ProperCase(const QString& text) {
    QString result = text;
    bool wordStart = true;
    for (QChar& ch : result) {
        // A digit uses up the word start as well: "3D" becomes "3d".
        ch = wordStart ? ch.toUpper() : ch.toLower();
        wordStart = IsWordSeparator(ch);
    }
    return result;
}

} // namespace quorvel
