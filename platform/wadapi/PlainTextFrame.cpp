#include "PlainTextFrame.h"

#include "codec/Windows1252.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wadapi {
namespace {

using quorvel::EncodeWindows1252;

// A scan over one line; any step off the plain form stops it for good.
class PlainScanner {
public:
    explicit PlainScanner(QByteArrayView line)
        : at(reinterpret_cast<const unsigned char*>(line.data())), end(at + line.size()) {}

    bool Failed() const { return failed; }
    bool AtEnd() {
        SkipSpace();
        return at == end;
    }

    bool Take(char expected) {
        SkipSpace();
        if (at == end || *at != static_cast<unsigned char>(expected))
            return Fail();
        ++at;
        return true;
    }

    bool Peek(char expected) {
        SkipSpace();
        return at != end && *at == static_cast<unsigned char>(expected);
    }

    // A member name of printable ASCII without escapes.
    QByteArrayView Key() {
        if (!Take('"'))
            return {};
        const unsigned char* begin = at;
        while (at != end && *at != '"') {
            if (*at < 0x20 || *at >= 0x7F || *at == '\\')
                return Fail(), QByteArrayView();
            ++at;
        }
        if (at == end)
            return Fail(), QByteArrayView();
        const QByteArrayView key(begin, at - begin);
        ++at;
        return key;
    }

    // A string value in Windows-1252, written to destination unless that
    // is null; its length, or -1 off the plain form. The bytes out never
    // outnumber the bytes in; a destination that holds as many bytes as
    // the line takes the value sixteen bytes at a time.
    qsizetype String(char* destination, bool roomForTheLine = false) {
        if (!Take('"'))
            return -1;
        sink = destination;
        wholeBlocks = destination && roomForTheLine;
        qsizetype length = 0;
        while (!failed) {
            length += CopyPlainRun(length);
            if (at == end) {
                Fail();
            } else if (*at == '"') {
                ++at;
                return length;
            } else if (*at == '\\') {
                length += Escape(length);
            } else if (*at >= 0x80) {
                length += Utf8(length);
            } else {
                Fail(); // a raw control character
            }
        }
        return -1;
    }

private:
    bool Fail() {
        failed = true;
        at = end;
        return false;
    }

    qsizetype Put(qsizetype offset, char byte) {
        if (sink)
            sink[offset] = byte;
        return 1;
    }

    void SkipSpace() {
        while (at != end && (*at == ' ' || *at == '\t' || *at == '\r'))
            ++at;
    }

    static bool IsPlain(unsigned char byte) {
        return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
    }

#if defined(__SSE2__)
    // The bytes that end a plain run: a quote, a backslash, a byte below
    // 0x20 or from 0x80 on (compared as signed, those are below 0x20 too).
    static int SpecialBytes(__m128i bytes) {
        const __m128i special =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')),
                                      _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))),
                         _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)));
        return _mm_movemask_epi8(special);
    }
#endif

    // Moves `at` to the first byte that ends a plain run, or to `end`, and
    // copies the run to the sink at offset; gives how many bytes went out.
    qsizetype CopyPlainRun(qsizetype offset) {
        const unsigned char* const runStart = at;
#if defined(__SSE2__)
        if (wholeBlocks)
            return CopyInBlocks(sink + offset);
        for (; end - at >= 16; at += 16) {
            if (const int special =
                    SpecialBytes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)))) {
                at += __builtin_ctz(unsigned(special));
                break;
            }
        }
#endif
        return CopyRest(offset, runStart);
    }

    // Goes on to the end of the run and copies it from runStart on.
    qsizetype CopyRest(qsizetype offset, const unsigned char* runStart) {
        while (at != end && IsPlain(*at))
            ++at;
        if (sink && at != runStart)
            std::memcpy(sink + offset, runStart, size_t(at - runStart));
        return at - runStart;
    }

#if defined(__SSE2__)
    // A sink with room for the line takes each block of sixteen as it is
    // looked at, which costs no call per run: what lands past the run is
    // written over later. The chat text's line ends are taken on the way.
    qsizetype CopyInBlocks(char* out) {
        qsizetype length = 0;
        while (end - at >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + length), bytes);
            const int special = SpecialBytes(bytes);
            if (special == 0) {
                at += 16;
                length += 16;
                continue;
            }
            const int plain = __builtin_ctz(unsigned(special));
            at += plain;
            length += plain;
            if (!TakeLineEnd(out + length))
                return length;
            length += 2;
        }
        return length + CopyRest(out - sink + length, at);
    }
#endif

    // The chat text's line end is escaped as a pair: both are taken at once.
    bool TakeLineEnd(char* out) {
        if (end - at < 4 || std::memcmp(at, "\\r\\n", 4) != 0)
            return false;
        if (out) {
            out[0] = '\r';
            out[1] = '\n';
        }
        at += 4;
        return true;
    }

    qsizetype Escape(qsizetype offset) {
        if (TakeLineEnd(sink ? sink + offset : nullptr))
            return 2;
        if (end - at < 2)
            return Fail(), 0;
        const unsigned char kind = at[1];
        at += 2;
        switch (kind) {
        case '"':
        case '\\':
        case '/':
            return Put(offset, char(kind));
        case 'b':
            return Put(offset, '\b');
        case 'f':
            return Put(offset, '\f');
        case 'n':
            return Put(offset, '\n');
        case 'r':
            return Put(offset, '\r');
        case 't':
            return Put(offset, '\t');
        case 'u':
            return Unicode(offset);
        default:
            return Fail(), 0;
        }
    }

    // Four hex digits of a character of the basic plane; surrogates go the
    // general way.
    qsizetype Unicode(qsizetype offset) {
        if (end - at < 4)
            return Fail(), 0;
        char32_t code = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexDigit(at[i]);
            if (digit < 0)
                return Fail(), 0;
            code = code * 16 + char32_t(digit);
        }
        at += 4;
        if (code >= 0xD800 && code <= 0xDFFF)
            return Fail(), 0;
        // The only way a NUL gets into a plain text, which must hold none.
        return Put(offset, code == 0 ? ' ' : EncodeWindows1252(code));
    }

    static int HexDigit(unsigned char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // One character of well-formed UTF-8, no surrogate and no noncharacter.
    qsizetype Utf8(qsizetype offset) {
        const unsigned char lead = *at;
        int length = 0;
        char32_t code = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return Fail(), 0;
        }
        if (end - at < length || at[1] < low || at[1] > high)
            return Fail(), 0;
        for (int i = 1; i < length; ++i) {
            if (i > 1 && (at[i] < 0x80 || at[i] > 0xBF))
                return Fail(), 0;
            code = (code << 6) | (at[i] & 0x3F);
        }
        if ((code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE)
            return Fail(), 0;
        at += length;
        return Put(offset, EncodeWindows1252(code));
    }

    const unsigned char* at;
    const unsigned char* end;
    char* sink = nullptr;
    bool wholeBlocks = false;
    bool failed = false;
};

// One look at the members: the op's value, and whether the form is plain.
// The chat text is written to the front of textOut, which holds as many
// bytes as the line.
bool ScanTextFrame(QByteArrayView line, char* textOut, qsizetype* textLength) {
    PlainScanner scan(line);
    if (!scan.Take('{') || scan.Peek('}'))
        return false;
    char op[8];
    qsizetype opLength = -1;
    *textLength = -1;
    do {
        const QByteArrayView key = scan.Key();
        scan.Take(':');
        if (key == "op" && opLength < 0) {
            const PlainScanner probe = scan;
            opLength = scan.String(nullptr);
            if (opLength == 4)
                PlainScanner(probe).String(op);
        } else if (key == "text" && *textLength < 0) {
            *textLength = scan.String(textOut, true);
        } else if (key == "op" || key == "text") {
            return false; // which of two would count is the parser's affair
        } else {
            scan.String(nullptr);
        }
        if (scan.Failed())
            return false;
    } while (scan.Peek(',') && scan.Take(','));
    return scan.Take('}') && scan.AtEnd() && *textLength >= 0 &&
           QByteArrayView(op, opLength == 4 ? 4 : 0) == "text";
}

} // namespace

// One pass checks the form and decodes into storage of the line's size: a
// second look at a frame of megabytes costs more than the memory, which
// the heap hands out again press after press. The line stays whole for
// the general way until the form is known, and is let go before the text
// goes on.
std::optional<QByteArray> DecodePlainTextFrame(QByteArray& line) {
    QByteArray text(line.size(), Qt::Uninitialized);
    qsizetype length = 0;
    if (!ScanTextFrame(line, text.data(), &length))
        return std::nullopt;
    line = QByteArray();
    text.truncate(length);
    return text;
}

} // namespace wadapi
