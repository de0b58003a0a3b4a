#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

// Numbers in the game log: a sign place (a space, or "-"), the digits and
// one space behind, as in the settings file, whose NumberText writes the
// integers. The reader takes values back by fixed positions, so the sign
// place and the space are part of the format.

namespace quorvel {

// " .1 ", " 0 ", " 12 ", "-.5 ": 7 significant digits, "." as the point.
QString LogSingleItem(float value);

// The number at the start of text, spaces ahead and behind ignored; what
// follows the number is ignored too. None when the text starts with no
// number, or with one too large to hold.
std::optional<double> ReadLogNumber(QStringView text);

} // namespace quorvel
