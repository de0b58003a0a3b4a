#include "OwnLines.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr QStringView kLineEnd = u"\r\n";

// The last own line stands near the end of a long evening's text: a search
// from the end that skips ahead by the text's characters finds it at once,
// and crosses a text without it in a fraction of a plain search
// (QStringView::lastIndexOf: bench/README.md).
qsizetype LastIndexOf(QStringView text, QStringView own, qsizetype before) {
    const qsizetype length = own.size();
    if (length == 0 || length > before)
        return -1;
    std::array<qsizetype, 256> shift;
    shift.fill(length);
    for (qsizetype i = length - 1; i >= 1; --i)
        shift[own[i].unicode() & 0xFF] = i;
    for (qsizetype at = before - length; at >= 0; at -= shift[text[at].unicode() & 0xFF]) {
        // The ends first, inline: most windows differ there.
        if (text[at] == own[0] && text[at + length - 1] == own[length - 1] &&
            text.sliced(at, length) == own)
            return at;
    }
    return -1;
}

qsizetype LineStartBefore(QStringView text, qsizetype at) {
    const qsizetype end = text.first(at).lastIndexOf(kLineEnd);
    return end < 0 ? 0 : end + kLineEnd.size();
}

bool EndsLine(QStringView text, qsizetype end) {
    return end == text.size() || text.sliced(end).startsWith(kLineEnd);
}

bool ShownAsPostedBy(QStringView speaker, ShownHostName host) {
    if (host)
        return speaker.size() == host->size() + 2 && speaker.startsWith(*host) &&
               speaker.endsWith(u": ");
    return !speaker.startsWith(u"ESP from ") && !speaker.startsWith(u"ESP to ");
}

} // namespace

QString UnknownHostName() {
    return u"Unknown"_s;
}

ShownHostName KnownHostName(const QString& hostName) {
    if (hostName == UnknownHostName())
        return std::nullopt;
    return QStringView(hostName);
}

std::optional<OwnLine> LastOwnLine(QStringView chatText, QStringView own, ShownHostName host) {
    for (qsizetype at = LastIndexOf(chatText, own, chatText.size()); at >= 0;
         at = LastIndexOf(chatText, own, at + own.size() - 1)) {
        if (!EndsLine(chatText, at + own.size()))
            continue;
        const qsizetype lineStart = LineStartBefore(chatText, at);
        if (ShownAsPostedBy(chatText.sliced(lineStart, at - lineStart), host))
            return OwnLine{lineStart, at};
    }
    return std::nullopt;
}

} // namespace quorvel
