#include "PlainTextFrame.h"

#include "codec/Windows1252.h"

#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wadapi {
namespace {

using quorvel::EncodeWindows1252;

// Where a string decoded in place lies in its line: its bytes from start
// on, and the line as it came from intactFrom on.
struct InPlace {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype intactFrom = 0;
};

// A scan over one line; any step off the plain form stops it for good.
class PlainScanner {
public:
    PlainScanner(char* line, qsizetype size)
        : writable(line), lineStart(reinterpret_cast<const unsigned char*>(line)), at(lineStart),
          end(at + size) {}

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
    // is null; its length, or -1 off the plain form.
    qsizetype String(char* destination = nullptr) {
        if (!Take('"'))
            return -1;
        sink = destination;
        inPlace = false;
        return Decode();
    }

    // The same over the value's own bytes from its first one on, which the
    // bytes out never outrun; Written() tells what it wrote over.
    qsizetype StringInPlace() {
        SkipSpace();
        sink = writable + (at - lineStart);
        inPlace = true;
        written = 0;
        element = at;
        if (!Take('"'))
            return -1;
        sink = writable + (at - lineStart);
        return Decode();
    }

    InPlace Written() const { return {sink - writable, written, element - lineStart}; }

private:
    // Each element starts where the one before ended; a failure leaves the
    // line as it came from the element on.
    qsizetype Decode() {
        written = 0;
        while (!failed) {
            written += CopyPlainRun(written);
            element = at;
            if (at == end) {
                Fail();
            } else if (*at == '"') {
                ++at;
                return written;
            } else if (*at == '\\') {
                written += Escape(written);
            } else if (*at >= 0x80) {
                written += Utf8(written);
            } else {
                Fail(); // a raw control character
            }
        }
        return -1;
    }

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
        // In place, a block may be stored whole where it lands behind what
        // is still to be read.
        if (inPlace && reinterpret_cast<const unsigned char*>(sink + offset) + 16 <= at)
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

    // Goes on to the end of the run and copies it from runStart on; in
    // place, a run that has not moved stays where it is.
    qsizetype CopyRest(qsizetype offset, const unsigned char* runStart) {
        while (at != end && IsPlain(*at))
            ++at;
        char* const out = sink ? sink + offset : nullptr;
        if (out && at != runStart && reinterpret_cast<const unsigned char*>(out) != runStart)
            std::memmove(out, runStart, size_t(at - runStart));
        return at - runStart;
    }

#if defined(__SSE2__)
    // Each block of sixteen is stored as it is looked at, which costs no
    // call per run: what lands past the run is written over later. The
    // chat text's line ends are taken on the way.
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

    char* writable;
    const unsigned char* lineStart;
    const unsigned char* at;
    const unsigned char* end;
    char* sink = nullptr;
    bool inPlace = false;
    qsizetype written = 0;
    const unsigned char* element = nullptr; // where the element being read began
    bool failed = false;
};

struct TextScan {
    bool plain = false;
    bool textDecoded = false; // in place, whether or not the form is plain
    InPlace text;
};

// One look at the members: the op's value, and whether the form is plain.
// The chat text is decoded in place.
TextScan ScanTextFrame(char* line, qsizetype size) {
    PlainScanner scan(line, size);
    TextScan found;
    if (!scan.Take('{') || scan.Peek('}'))
        return found;
    char op[8];
    qsizetype opLength = -1;
    qsizetype textLength = -1;
    do {
        const QByteArrayView key = scan.Key();
        scan.Take(':');
        if (key == "op" && opLength < 0) {
            const PlainScanner probe = scan;
            opLength = scan.String();
            if (opLength == 4)
                PlainScanner(probe).String(op);
        } else if (key == "text" && !found.textDecoded) {
            textLength = scan.StringInPlace();
            found.textDecoded = true;
            found.text = scan.Written();
        } else if (key == "op" || key == "text") {
            return found; // which of two would count is the parser's affair
        } else {
            scan.String();
        }
        if (scan.Failed())
            return found;
    } while (scan.Peek(',') && scan.Take(','));
    found.plain = scan.Take('}') && scan.AtEnd() && textLength >= 0 &&
                  QByteArrayView(op, opLength == 4 ? 4 : 0) == "text";
    return found;
}

void AppendJsonEscape(QByteArray& json, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    const char* shortForm = byte == '"'    ? "\\\""
                            : byte == '\\' ? "\\\\"
                            : byte == '\b' ? "\\b"
                            : byte == '\f' ? "\\f"
                            : byte == '\n' ? "\\n"
                            : byte == '\r' ? "\\r"
                            : byte == '\t' ? "\\t"
                                           : nullptr;
    if (shortForm)
        json += shortForm;
    else
        json += QByteArray("\\u00") + kHex[byte >> 4] + kHex[byte & 0xF];
}

// Decoded bytes as a JSON text again, which the general way reads as it
// read the text they came from, and which is no longer than that text:
// each byte came from at least as many.
QByteArray AsJsonText(QByteArrayView decoded) {
    QByteArray json;
    for (const char byte : decoded) {
        const auto unit = static_cast<unsigned char>(byte);
        if (unit < 0x20 || unit == '"' || unit == '\\')
            AppendJsonEscape(json, unit);
        else if (unit < 0x80)
            json += byte;
        else
            json += quorvel::FromWindows1252(QByteArrayView(&byte, 1)).toUtf8();
    }
    return json;
}

// The text that the scan decoded in place is written back as JSON, so the
// general way reads the line as it came.
void Restore(QByteArray& line, const InPlace& text) {
    const QByteArray json = AsJsonText(QByteArrayView(line).sliced(text.start, text.length));
    char* const data = line.data();
    std::memcpy(data + text.start, json.constData(), size_t(json.size()));
    const qsizetype rest = line.size() - text.intactFrom;
    std::memmove(data + text.start + json.size(), data + text.intactFrom, size_t(rest));
    line.truncate(text.start + json.size() + rest);
}

} // namespace

// One pass checks the form and decodes the text in its own place in the
// line, which needs no second buffer: fresh memory for a frame of
// megabytes costs more than the pass. Taking the line's front off moves no
// byte.
std::optional<QByteArray> DecodePlainTextFrame(QByteArray& line) {
    const TextScan scan = ScanTextFrame(line.data(), line.size());
    if (!scan.plain) {
        if (scan.textDecoded)
            Restore(line, scan.text);
        return std::nullopt;
    }
    QByteArray text = std::exchange(line, QByteArray());
    text.truncate(scan.text.start + scan.text.length);
    text.remove(0, scan.text.start);
    return text;
}

} // namespace wadapi
