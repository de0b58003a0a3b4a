#include "TextRules.h"

using namespace Qt::Literals::StringLiterals;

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
