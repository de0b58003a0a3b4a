#include "Windows1252.h"

#include <array>
#include <cstdint>
#include <cstring>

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

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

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

// Windows-1252 differs from Latin-1 only in 0x80..0x9F: Qt widens Latin-1
// at the speed of the machine, and only blocks that hold a high byte are
// looked at again.
QString FromWindows1252(QByteArrayView bytes) {
    QString text = QString::fromLatin1(bytes);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype block = 0;
    for (; block + 8 <= size; block += 8) {
        std::uint64_t bits;
        std::memcpy(&bits, in + block, sizeof bits);
        if ((bits & kHighBits) == 0)
            continue;
        for (qsizetype i = block; i < block + 8; ++i)
            out[i] = kDecodeTable[in[i]];
    }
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
