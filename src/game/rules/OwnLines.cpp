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

#if defined(__SSE2__)
__m128i LoadUnits(const char16_t* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// The highest of the eight places from `from` on where own starts, judged
// by its first and last character first; -1 for none.
qsizetype LastInEight(QStringView text, QStringView own, qsizetype from) {
    const char16_t* starts = text.utf16() + from;
    const __m128i both =
        _mm_and_si128(_mm_cmpeq_epi16(LoadUnits(starts), _mm_set1_epi16(short(own[0].unicode()))),
                      _mm_cmpeq_epi16(LoadUnits(starts + own.size() - 1),
                                      _mm_set1_epi16(short(own.last().unicode()))));
    for (unsigned mask = unsigned(_mm_movemask_epi8(both)); mask != 0;) {
        const int place = (31 - __builtin_clz(mask)) / 2; // the highest first
        if (OwnAt(text, own, from + place))
            return from + place;
        mask &= ~(3u << (place * 2));
    }
    return -1;
}

// Whether own's first character stands at any of the 32 places from `from` on.
bool FirstInThirtyTwo(const char16_t* from, __m128i first) {
    const __m128i any = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(LoadUnits(from), first),
                                                  _mm_cmpeq_epi16(LoadUnits(from + 8), first)),
                                     _mm_or_si128(_mm_cmpeq_epi16(LoadUnits(from + 16), first),
                                                  _mm_cmpeq_epi16(LoadUnits(from + 24), first)));
    return _mm_movemask_epi8(any) != 0;
}
#endif

// The last own line stands near the end of a long evening's text: a search
// from the end finds it at once. Where it stands near the start, the whole
// text is crossed: 32 places at a time are passed over when none holds the
// first character (the markers start with one that chat seldom holds), and
// eight at a time are judged by the first and last, no load waiting for the
// one before.
qsizetype LastIndexOf(QStringView text, QStringView own, qsizetype before) {
    const qsizetype length = own.size();
    if (length == 0 || length > before)
        return -1;
    qsizetype at = before - length; // the last place where own can start
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi16(short(own[0].unicode()));
    for (; at >= 31; at -= 32) {
        if (!FirstInThirtyTwo(text.utf16() + at - 31, first))
            continue;
        for (qsizetype from = at - 7; from > at - 32; from -= 8) {
            if (const qsizetype found = LastInEight(text, own, from); found >= 0)
                return found;
        }
    }
    for (; at >= 7; at -= 8) {
        if (const qsizetype found = LastInEight(text, own, at - 7); found >= 0)
            return found;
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
