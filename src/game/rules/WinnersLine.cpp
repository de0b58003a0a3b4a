/*
 * Appends the top answers one by one, or gives only their count when they are too many to name; an
 * empty list yields "wtg ´".
 */
#include "WinnersLine.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr qsizetype kMostNamed = 3;
constexpr QChar kAcute = u'\u00B4';

} // namespace

QString WinnersLine(const QStringList& topAnswers, qint16 topCount) {
    if (topAnswers.size() > kMostNamed)
        return u"wtg "_s + QString::number(topCount) + u"'s "_s + kAcute;
    QString line = u"wtg "_s;
    for (qsizetype i = 0; i < topAnswers.size(); ++i) {
        if (i > 0)
            line += u" & "_s;
        // Each name brings its own trailing space, hence the two spaces ahead of "&".
        line += topAnswers[i] + u' ';
    }
    return line + kAcute;
}

} // namespace quorvel
