#include "LogNumber.h"

#include "ScoreText.h"

#include <cmath>

namespace quorvel {
namespace {

QString WithSignPlace(const QString& number) {
    if (number.startsWith(u'-'))
        return number + u' ';
    return u' ' + number + u' ';
}

bool IsDigit(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

qsizetype SkipDigits(QStringView text, qsizetype at) {
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

// Length of the leading "[+-]digits[.digits]".
qsizetype NumberLength(QStringView text) {
    qsizetype at = 0;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        ++at;
    const qsizetype integerEnd = SkipDigits(text, at);
    qsizetype end = integerEnd;
    if (end < text.size() && text[end] == u'.')
        end = SkipDigits(text, end + 1);
    const bool hasDigits = integerEnd > at || end > integerEnd + 1;
    return hasDigits ? end : 0;
}

// Up to 15 digits hold exactly in a double, and so does 10 to the power of
// their decimals: one division then rounds as the full conversion does.
// The log writes 7 significant digits, so nearly every number is read here.
constexpr int kExactDigits = 15;

std::optional<double> ReadShortNumber(QStringView number) {
    const bool negative = number.startsWith(u'-');
    qint64 mantissa = 0;
    qint64 scale = 1;
    int digits = 0;
    bool fraction = false;
    for (QChar ch : number.sliced(negative || number.startsWith(u'+') ? 1 : 0)) {
        if (ch == u'.') {
            fraction = true;
            continue;
        }
        if (++digits > kExactDigits)
            return std::nullopt;
        mantissa = mantissa * 10 + (ch.unicode() - u'0');
        if (fraction)
            scale *= 10;
    }
    const double value = double(mantissa) / double(scale);
    return negative ? -value : value;
}

} // namespace

QString LogSingleItem(float value) {
    return WithSignPlace(ShortScoreText(value));
}

std::optional<double> ReadLogNumber(QStringView text) {
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    const QStringView rest = text.sliced(start);
    const qsizetype length = NumberLength(rest);
    if (length == 0)
        return std::nullopt;
    QStringView number = rest.first(length);
    if (number.endsWith(u'.'))
        number.chop(1);
    if (const std::optional<double> exact = ReadShortNumber(number))
        return exact;
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace quorvel
