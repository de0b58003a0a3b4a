/*
 * Builds the short English texts for places and counts. The int form of CountedText picks the
 * singular for exactly 1, so 0 and -1 take the plural, and leaves the joining to the text form.
 */
#include "TextRules.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

QString OrdinalText(int place) {
    switch (place) {
    case 1:
        return u"1st"_s;
    case 2:
        return u"2nd"_s;
    case 3:
        return u"3rd"_s;
    default:
        return QString::number(place) + u"th"_s;
    }
}

QString CountedText(const QString& number, bool one, const QString& oneWord,
                    const QString& manyWord) {
    return number + u' ' + (one ? oneWord : manyWord);
}

QString CountedText(int count, const QString& oneWord, const QString& manyWord) {
    return CountedText(QString::number(count), count == 1, oneWord, manyWord);
}

} // namespace quorvel
