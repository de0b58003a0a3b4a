#pragma once

#include <QStringView>

#include <optional>

namespace quorvel {

// A decimal number as the files and the game log hold it, in views into the
// text it was read from.
struct DecimalNumber {
    bool negative = false;
    QStringView whole;    // digits ahead of the point, perhaps none
    QStringView fraction; // digits behind it, perhaps none, but not both
    QStringView rest;     // what follows the number
};

// The number at the start of text, spaces ahead of it allowed: a sign, the
// digits, and a point with digits behind it, in any part but the digits.
// None when the text does not begin with a number.
std::optional<DecimalNumber> ReadDecimalNumber(QStringView text);

} // namespace quorvel
