/*
 * Recognises keys and turns the text of values into numbers and flags and back. The number readers
 * and the true/false reader build on NumberAlone, which refuses a number with anything but spaces
 * behind it. The 16-bit ReadNumber only narrows the range of the wide one. The readers set their
 * output on success alone, so a caller's earlier value survives a failure.
 */
#include "SectionFormat.h"

#include "DecimalNumber.h"
#include "TextRules.h"

#include <optional>

namespace quorvel {
namespace {

// A number with nothing but spaces around it.
std::optional<DecimalNumber> NumberAlone(QStringView text) {
    std::optional<DecimalNumber> number = ReadDecimalNumber(text);
    if (number && !TrimSpaces(number->rest).isEmpty())
        return std::nullopt;
    return number;
}

// Works on the digits, without floating point. The parity of whole matters only for an exact half:
// 2.5 stays 2, 3.5 becomes 4, while 2.501 goes up because of its last digit.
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

bool IsZero(const DecimalNumber& decimal) {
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

FileError ReadNumber(QStringView text, qint32 lowest, qint32 highest, qint32& value) {
    const std::optional<DecimalNumber> decimal = NumberAlone(text);
    if (!decimal)
        return FileError::TypeMismatch();
    // Leading zeros go first so that they don't count towards the ten digits allowed. Ten digits
    // fit a qint64 with room for the rounding step, and the range check below decides the rest.
    QStringView whole = decimal->whole;
    while (!whole.isEmpty() && whole.front() == u'0')
        whole = whole.sliced(1);
    if (whole.size() > 10)
        return FileError::Overflow();
    qint64 magnitude = whole.isEmpty() ? 0 : whole.toLongLong();
    if (RoundsUp(decimal->fraction, magnitude))
        ++magnitude;
    const qint64 result = decimal->negative ? -magnitude : magnitude;
    if (result < lowest || result > highest)
        return FileError::Overflow();
    value = static_cast<qint32>(result);
    return {};
}

FileError ReadNumber(QStringView text, qint16& value) {
    qint32 wide = 0;
    const FileError error = ReadNumber(text, -32768, 32767, wide);
    if (!error.IsError())
        value = static_cast<qint16>(wide);
    return error;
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
    const std::optional<DecimalNumber> decimal = NumberAlone(word);
    if (!decimal)
        return FileError::TypeMismatch();
    // Looks at the digits before any rounding, so 0.4 is true although ReadNumber would make it 0.
    flag = !IsZero(*decimal);
    return {};
}

QString NumberText(qint16 value) {
    // Widened to int first, since the magnitude of -32768 does not fit a qint16.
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
