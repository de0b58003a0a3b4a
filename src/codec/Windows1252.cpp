#include "Windows1252.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvel {
namespace {

// 0x80..0x9F; the five undefined bytes keep their own value.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<char16_t, 256> DecodeTable() {
    std::array<char16_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = byte >= 0x80 && byte <= 0x9F ? kHighTable[byte - 0x80] : char16_t(byte);
    return table;
}

constexpr std::array<char16_t, 256> kDecodeTable = DecodeTable();

} // namespace

char EncodeWindows1252(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<char>(ch);
    for (int i = 0; i < int(kHighTable.size()); ++i) {
        if (kHighTable[i] == ch)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Windows-1252 differs from Latin-1 only in 0x80..0x9F: the bytes are
// widened sixteen at a time in one pass, and only blocks that hold one of
// those are looked up character by character.
QString FromWindows1252(QByteArrayView bytes) {
    const qsizetype size = bytes.size();
    QString text(size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype block = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // Compared as signed, 0x80..0x9F are the bytes below 0xA0.
    const __m128i firstLatin1 = _mm_set1_epi8(char(0xA0));
    for (; block + 16 <= size; block += 16) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + block));
        if (_mm_movemask_epi8(_mm_cmplt_epi8(units, firstLatin1)) != 0) {
            for (qsizetype i = block; i < block + 16; ++i)
                out[i] = kDecodeTable[in[i]];
            continue;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + block), _mm_unpacklo_epi8(units, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + block + 8),
                         _mm_unpackhi_epi8(units, zero));
    }
#endif
    for (; block < size; ++block)
        out[block] = kDecodeTable[in[block]];
    return text;
}

QByteArray ToWindows1252(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        // A character beyond the basic plane is one character, one '?'.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        *out++ = EncodeWindows1252(ch.unicode());
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

} // namespace quorvel
