#pragma once

#include <QStringView>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvel {

// The index of the first unit from `from` on that equals `unit`, or -1.
// Inline and eight units at a time: the collection looks for a colon and a
// line end in every line of a text of megabytes, where a library call per
// short line costs more than the search (QStringView::indexOf: bench/README.md).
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

#if defined(__SSE2__)
// A bit for each of the sixteen units from `at` on that equals the one
// repeated in `wanted`.
inline unsigned SixteenUnitsEqual(__m128i first, __m128i second, __m128i wanted) {
    return unsigned(_mm_movemask_epi8(
        _mm_packs_epi16(_mm_cmpeq_epi16(first, wanted), _mm_cmpeq_epi16(second, wanted))));
}
#endif

// The same, noting on the way where the first `noted` stands in front of
// the unit found: firstNoted takes its index while it still holds -1. The
// collection finds a line's colon in the search for its end, sixteen units
// a step: a line of an ESP then takes two steps instead of four.
inline qsizetype IndexOfUnitNoting(QStringView text, qsizetype from, char16_t unit, char16_t noted,
                                   qsizetype& firstNoted) {
    const char16_t* const begin = text.utf16();
    const char16_t* at = begin + from;
    const char16_t* const end = begin + text.size();
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(short(unit));
    const __m128i looked = _mm_set1_epi16(short(noted));
    for (; end - at >= 16; at += 16) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 8));
        const unsigned found = SixteenUnitsEqual(first, second, wanted);
        if (firstNoted < 0) {
            // Only what stands before the unit found counts.
            const unsigned before = found == 0 ? ~0u : (found & -found) - 1;
            if (const unsigned seen = SixteenUnitsEqual(first, second, looked) & before)
                firstNoted = at - begin + __builtin_ctz(seen);
        }
        if (found != 0)
            return at - begin + __builtin_ctz(found);
    }
#endif
    for (; at != end; ++at) {
        if (*at == unit)
            return at - begin;
        if (*at == noted && firstNoted < 0)
            firstNoted = at - begin;
    }
    return -1;
}

// Whether text begins with prefix, unit for unit, without a library call
// on every line (QStringView::startsWith: bench/README.md).
inline bool StartsWithUnits(QStringView text, QStringView prefix) {
    return text.size() >= prefix.size() &&
           std::memcmp(text.utf16(), prefix.utf16(), size_t(prefix.size()) * 2) == 0;
}

} // namespace quorvel
