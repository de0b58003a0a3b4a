/*
 * Turns raw IRC bytes into plain text for people, and outgoing text into pieces that fit a line.
 * DecodeIrcText and StripFormatting serve what arrives, SplitForSending what is sent; none of them
 * keeps state between calls.
 */
#include "IrcText.h"

#include "codec/Windows1252.h"

#include <QStringDecoder>

namespace irc {
namespace {

constexpr char16_t kColour = 0x03;
constexpr char16_t kHexColour = 0x04;
constexpr char16_t kDelete = 0x7F;

bool IsDigit(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

bool IsHexDigit(QChar ch) {
    return IsDigit(ch) || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}

// Skips up to count characters that fit, from at on; returns where it stopped.
qsizetype SkipWhile(const QString& text, qsizetype at, int count, bool (*fits)(QChar)) {
    while (count-- > 0 && at < text.size() && fits(text[at]))
        ++at;
    return at;
}

// "\x03" with up to two digits of foreground and ",NN" of background;
// "\x04" the same with six hex digits each.
qsizetype SkipColour(const QString& text, qsizetype at, int width, bool (*fits)(QChar)) {
    qsizetype end = SkipWhile(text, at, width, fits);
    // The comma belongs to the colour only when a fitting digit follows: after \x03, "4,12hi"
    // leaves "hi", but "4,you" leaves ",you".
    if (end > at && end + 1 < text.size() && text[end] == u',' && fits(text[end + 1]))
        end = SkipWhile(text, end + 1, width, fits);
    return end;
}

bool IsControl(QChar ch) {
    return ch.unicode() < 0x20 || ch.unicode() == kDelete;
}

} // namespace

QString DecodeIrcText(QByteArrayView bytes) {
    // Stateless makes a sequence cut off at the end count as an error, so that it too falls back
    // to Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return quorvel::FromWindows1252(bytes);
}

QString StripFormatting(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar ch = text[at];
        // One less, because the loop's ++at then lands on the first character after the code.
        if (ch == kColour)
            at = SkipColour(text, at + 1, 2, IsDigit) - 1;
        else if (ch == kHexColour)
            at = SkipColour(text, at + 1, 6, IsHexDigit) - 1;
        else if (ch == QChar(u'\0'))
            plain += u' '; // the plug-in's chat text must not end inside a line
        else if (!IsControl(ch))
            plain += ch;
    }
    return plain;
}

QList<QByteArray> SplitForSending(const QString& text, qsizetype maxBytes) {
    QString line = text;
    // The pair goes first, so that CRLF becomes one space and not two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.remove(QChar(u'\0'));
    QList<QByteArray> pieces{QByteArray()};
    for (qsizetype at = 0; at < line.size(); ++at) {
        // A character stored as two surrogates must be encoded as a pair to give valid UTF-8.
        const bool pair =
            line[at].isHighSurrogate() && at + 1 < line.size() && line[at + 1].isLowSurrogate();
        const QByteArray character = QStringView(line).sliced(at, pair ? 2 : 1).toUtf8();
        if (pair)
            ++at;
        // With maxBytes 2, "aé" gives "a" and "é", as 1 + 2 bytes are too many. The empty check
        // keeps a character wider than maxBytes from leaving an empty piece before it.
        if (!pieces.last().isEmpty() && pieces.last().size() + character.size() > maxBytes)
            pieces << QByteArray();
        pieces.last() += character;
    }
    return pieces;
}

} // namespace irc
