#include "ScoreText.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr int kSignificantDigits = 7;

// The digits of |value| in plain notation, rounded to 7 significant digits,
// trailing zeros dropped; "0" for zero. Never an exponent: the text must be
// readable back by a plain number reader.
QString PlainDigits(double magnitude) {
    const QString scientific = QString::number(magnitude, 'e', kSignificantDigits - 1);
    const qsizetype e = scientific.indexOf(u'e');
    const int exponent = scientific.sliced(e + 1).toInt();
    QString digits = scientific.first(e);
    digits.remove(1, 1); // the point behind the first digit
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    if (digits == u"0")
        return digits;
    if (exponent < 0)
        return u"0."_s + QString(-exponent - 1, u'0') + digits;
    const qsizetype integerDigits = exponent + 1;
    if (digits.size() <= integerDigits)
        return digits + QString(integerDigits - digits.size(), u'0');
    return digits.first(integerDigits) + u'.' + digits.sliced(integerDigits);
}

bool IsZero(const QString& digits) {
    return digits == u"0";
}

} // namespace

QString ScoreText(float score) {
    const QString digits = PlainDigits(qAbs(double(score)));
    if (score < 0 && !IsZero(digits))
        return u'-' + digits;
    return digits;
}

QString ShortScoreText(float score) {
    QString text = ScoreText(score);
    if (text.startsWith(u"0."))
        text.remove(0, 1);
    else if (text.startsWith(u"-0."))
        text.remove(1, 1);
    return text;
}

} // namespace quorvel
