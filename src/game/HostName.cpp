#include "HostName.h"

#include "Announcements.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// How far ahead of the welcome line the name is looked for.
constexpr qsizetype kLookBack = 40;

bool IsLineBreak(QChar ch) {
    return ch.unicode() < 32;
}

// The name ends right before ": ****" and reaches back to the nearest line
// break; the character next to the colon always belongs to it.
QString NameBefore(QStringView text, qsizetype colon) {
    qsizetype start = colon - 1;
    while (start > 0 && !IsLineBreak(text[start - 1]))
        --start;
    return text.sliced(start, colon - start).toString();
}

} // namespace

HostNameReading ReadHostName(const QString& chatText) {
    const QString welcome = WelcomeLine();
    const qsizetype last = chatText.lastIndexOf(welcome);
    if (last < 0)
        return {};
    // A welcome line near the very start leaves no room to look back its
    // full width; the name in front of it still lies wholly in the text.
    const QStringView cut = QStringView(chatText).sliced(qMax<qsizetype>(last - kLookBack, 0));
    const qsizetype colon = cut.indexOf(u": ****"_s);
    if (colon < 1)
        return {true, std::nullopt};
    return {true, NameBefore(cut, colon)};
}

} // namespace quorvel
