#include "OwnLines.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr QStringView kLineEnd = u"\r\n";

bool OwnAt(QStringView text, QStringView own, qsizetype at) {
    return text[at] == own[0] && text[at + own.size() - 1] == own.last() &&
           text.sliced(at, own.size()) == own;
}

// The last own line stands near the end of a long evening's text: a search
// from the end finds it at once. Eight places are looked at a time by the
// first and the last character of what would start there, no load waiting
// for the one before, so a text without it is crossed at the pace of memory.
qsizetype LastIndexOf(QStringView text, QStringView own, qsizetype before) {
    const qsizetype length = own.size();
    if (length == 0 || length > before)
        return -1;
    qsizetype at = before - length; // the last place where own can start
#if defined(__SSE2__)
    const __m128i firsts = _mm_set1_epi16(short(own[0].unicode()));
    const __m128i lasts = _mm_set1_epi16(short(own.last().unicode()));
    for (; at >= 7; at -= 8) {
        const qsizetype from = at - 7;
        const char16_t* starts = text.utf16() + from;
        const __m128i both = _mm_and_si128(
            _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(starts)), firsts),
            _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(starts + length - 1)),
                            lasts));
        for (unsigned mask = unsigned(_mm_movemask_epi8(both)); mask != 0;) {
            const int place = (31 - __builtin_clz(mask)) / 2; // the highest first
            if (OwnAt(text, own, from + place))
                return from + place;
            mask &= ~(3u << (place * 2));
        }
    }
#endif
    for (; at >= 0; --at) {
        if (OwnAt(text, own, at))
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
