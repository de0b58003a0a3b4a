#include "SectionFormat.h"

#include "TextRules.h"

#include <optional>

namespace quorvel {
namespace {

struct Decimal {
    bool negative = false;
    QStringView whole;
    QStringView fraction;
};

bool IsDigit(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

qsizetype CountDigits(QStringView text, qsizetype from) {
    qsizetype end = from;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return end - from;
}

// Sign, digits, and a fraction behind a point; at least one digit.
std::optional<Decimal> SplitDecimal(QStringView text) {
    text = TrimSpaces(text);
    Decimal decimal;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        decimal.negative = text.front() == u'-';
        text = text.sliced(1);
    }
    const qsizetype wholeDigits = CountDigits(text, 0);
    decimal.whole = text.first(wholeDigits);
    text = text.sliced(wholeDigits);
    if (!text.isEmpty() && text.front() == u'.') {
        decimal.fraction = text.sliced(1, CountDigits(text, 1));
        text = text.sliced(1 + decimal.fraction.size());
    }
    if (!text.isEmpty() || (decimal.whole.isEmpty() && decimal.fraction.isEmpty()))
        return std::nullopt;
    return decimal;
}

bool RoundsUp(QStringView fraction, qint64 whole) {
    if (fraction.isEmpty() || fraction.front() < u'5')
        return false;
    if (fraction.front() > u'5')
        return true;
    for (QChar ch : fraction.sliced(1)) {
        if (ch != u'0')
            return true;
    }
    return whole % 2 != 0;
}

bool IsZero(const Decimal& decimal) {
    for (QStringView digits : {decimal.whole, decimal.fraction}) {
        for (QChar ch : digits) {
            if (ch != u'0')
                return false;
        }
    }
    return true;
}

} // namespace

bool BeginsWith(QStringView line, QStringView lowerText) {
    if (line.size() < lowerText.size())
        return false;
    for (qsizetype i = 0; i < lowerText.size(); ++i) {
        if (AsciiLower(line[i]) != lowerText[i])
            return false;
    }
    return true;
}

FileError ReadNumber(QStringView text, qint16& value) {
    const std::optional<Decimal> decimal = SplitDecimal(text);
    if (!decimal)
        return FileError::TypeMismatch();
    QStringView whole = decimal->whole;
    while (!whole.isEmpty() && whole.front() == u'0')
        whole = whole.sliced(1);
    if (whole.size() > 6)
        return FileError::Overflow();
    qint64 magnitude = whole.isEmpty() ? 0 : whole.toLongLong();
    if (RoundsUp(decimal->fraction, magnitude))
        ++magnitude;
    const qint64 result = decimal->negative ? -magnitude : magnitude;
    if (result < -32768 || result > 32767)
        return FileError::Overflow();
    value = static_cast<qint16>(result);
    return {};
}

FileError ReadTrueFalse(QStringView text, bool& flag) {
    const QStringView word = TrimSpaces(text);
    if (word.compare(u"true", Qt::CaseInsensitive) == 0) {
        flag = true;
        return {};
    }
    if (word.compare(u"false", Qt::CaseInsensitive) == 0) {
        flag = false;
        return {};
    }
    const std::optional<Decimal> decimal = SplitDecimal(word);
    if (!decimal)
        return FileError::TypeMismatch();
    flag = !IsZero(*decimal);
    return {};
}

QString NumberText(qint16 value) {
    const QString digits = QString::number(qAbs(int(value)));
    return QChar(value < 0 ? u'-' : u' ') + digits + u' ';
}

QString TrueFalseText(bool flag) {
    return flag ? QStringLiteral("True") : QStringLiteral("False");
}

bool SortsAfterSpace(const QString& text) {
    return QStringView(text).compare(u" ") > 0;
}

} // namespace quorvel
