#include "LogNumber.h"

#include "files/DecimalNumber.h"
#include "game/rules/ScoreText.h"

#include <cmath>

namespace quorvel {
namespace {

QString WithSignPlace(const QString& number) {
    if (number.startsWith(u'-'))
        return number + u' ';
    return u' ' + number + u' ';
}

// The number's digits with "." as the point, as toDouble reads them.
QString DigitsText(const DecimalNumber& number) {
    QString text = number.negative ? QStringLiteral("-") : QString();
    text += number.whole;
    if (!number.fraction.isEmpty())
        text += u'.' + number.fraction.toString();
    return text;
}

// Up to 15 digits hold exactly in a double, and so does 10 to the power of
// their decimals: one division then rounds as the full conversion does.
// The log writes 7 significant digits, so nearly every number is read here.
constexpr qsizetype kExactDigits = 15;

std::optional<double> ExactValue(const DecimalNumber& number) {
    if (number.whole.size() + number.fraction.size() > kExactDigits)
        return std::nullopt;
    qint64 mantissa = 0;
    qint64 scale = 1;
    for (QChar digit : number.whole)
        mantissa = mantissa * 10 + (digit.unicode() - u'0');
    for (QChar digit : number.fraction) {
        mantissa = mantissa * 10 + (digit.unicode() - u'0');
        scale *= 10;
    }
    const double value = double(mantissa) / double(scale);
    return number.negative ? -value : value;
}

} // namespace

QString LogSingleItem(float value) {
    return WithSignPlace(ShortScoreText(value));
}

std::optional<double> ReadLogNumber(QStringView text) {
    const std::optional<DecimalNumber> number = ReadDecimalNumber(text);
    if (!number)
        return std::nullopt;
    if (const std::optional<double> exact = ExactValue(*number))
        return exact;
    bool ok = false;
    const double value = DigitsText(*number).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace quorvel
