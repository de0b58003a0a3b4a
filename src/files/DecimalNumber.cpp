/*
 * Splits a number into sign, digits and remainder by moving a view along the text, converting
 * nothing: " -12.5x" gives negative, "12", "5" and "x".
 */
#include "DecimalNumber.h"

namespace quorvel {
namespace {

// Only ASCII digits count; QChar::isDigit() would also take those of other scripts.
bool IsDigit(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

// The digits that text begins with; text moves past them.
QStringView TakeDigits(QStringView& text) {
    qsizetype end = 0;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    const QStringView digits = text.first(end);
    text = text.sliced(end);
    return digits;
}

} // namespace

std::optional<DecimalNumber> ReadDecimalNumber(QStringView text) {
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    DecimalNumber number;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        number.negative = text.front() == u'-';
        text = text.sliced(1);
    }
    number.whole = TakeDigits(text);
    if (!text.isEmpty() && text.front() == u'.') {
        text = text.sliced(1);
        number.fraction = TakeDigits(text);
    }
    // A lone sign or point is no number, while "5." and ".5" each pass with one side empty.
    if (number.whole.isEmpty() && number.fraction.isEmpty())
        return std::nullopt;
    number.rest = text;
    return number;
}

} // namespace quorvel
