#include "HostName.h"

#include "Announcements.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

bool IsLineBreak(QChar ch) {
    return ch.unicode() < 32;
}

// The chat client shows the host's own line as "<name>: <line>".
bool ShownAfterName(QStringView text, qsizetype welcome) {
    return welcome >= 2 && text.sliced(welcome - 2).startsWith(u": ****"_s);
}

// The name ends right before the ": " in front of the welcome line and reaches
// back to the nearest line break; the character next to the colon always
// belongs to it.
QString NameBefore(QStringView text, qsizetype colon) {
    qsizetype start = colon - 1;
    while (start > 0 && !IsLineBreak(text[start - 1]))
        --start;
    return text.sliced(start, colon - start).toString();
}

} // namespace

HostNameReading ReadHostName(const QString& chatText) {
    const qsizetype last = chatText.lastIndexOf(WelcomeLine());
    if (last < 0)
        return {};
    const qsizetype colon = last - 2;
    if (!ShownAfterName(chatText, last) || colon < 1)
        return {true, std::nullopt};
    return {true, NameBefore(chatText, colon)};
}

} // namespace quorvel
