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
    QString number = rest.first(length).toString();
    if (number.endsWith(u'.'))
        number.chop(1);
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace quorvel
