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

} // namespace

QString LogSingleItem(float value) {
    return WithSignPlace(ShortScoreText(value));
}

std::optional<double> ReadLogNumber(QStringView text) {
    const std::optional<DecimalNumber> number = ReadDecimalNumber(text);
    if (!number)
        return std::nullopt;
    bool ok = false;
    const double value = DigitsText(*number).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace quorvel
