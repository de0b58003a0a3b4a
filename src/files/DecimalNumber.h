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

// The number at the start of text, spaces ahead of it allowed: a sign or
// none, digits, and a point with digits behind it or none, with at least one
// digit on either side of the point. None when the text begins otherwise.
std::optional<DecimalNumber> ReadDecimalNumber(QStringView text);

} // namespace quorvel
