/*
 * Gives the places 1, 2 and 3 their own endings and others "th", which suits places up to 20.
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

} // namespace quorvel
