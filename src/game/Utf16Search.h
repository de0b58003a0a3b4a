#pragma once

#include <QStringView>

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvel {

// The index of the first unit from `from` on that equals `unit`, or -1.
// Inline and eight units at a time: the collection looks for a colon and a
// line end in every line of a text of megabytes, where a library call per
// short line costs more than the search.
inline qsizetype IndexOfUnit(QStringView text, qsizetype from, char16_t unit) {
    const char16_t* const begin = text.utf16();
    const char16_t* at = begin + from;
    const char16_t* const end = begin + text.size();
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(short(unit));
    for (; end - at >= 8; at += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(units, wanted));
        if (mask != 0)
            return at - begin + __builtin_ctz(unsigned(mask)) / 2;
    }
#endif
    for (; at != end; ++at) {
        if (*at == unit)
            return at - begin;
    }
    return -1;
}

// Whether text begins with prefix, unit for unit, without a library call.
inline bool StartsWithUnits(QStringView text, QStringView prefix) {
    return text.size() >= prefix.size() &&
           std::memcmp(text.utf16(), prefix.utf16(), size_t(prefix.size()) * 2) == 0;
}

// The four units of text from index at on as one number, the units
// missing at the end as zero. The tail is put together in a register: a
// short copy through memory and a wide load of it stall the processor.
inline std::uint64_t UnitsWord(QStringView text, qsizetype at) {
    std::uint64_t word = 0;
    if (text.size() - at >= 4) {
        std::memcpy(&word, text.utf16() + at, sizeof word);
    } else {
        for (qsizetype i = text.size() - 1; i >= at; --i)
            word = (word << 16) | text.utf16()[i];
    }
    return word;
}

// Whether two texts are equal unit for unit, four at a time and inline: the
// texts compared in a collection are a few characters long, shorter than a
// library call is worth.
inline bool EqualUnits(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype at = 0; at < a.size(); at += 4) {
        if (UnitsWord(a, at) != UnitsWord(b, at))
            return false;
    }
    return true;
}

} // namespace quorvel
