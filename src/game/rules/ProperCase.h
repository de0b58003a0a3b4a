#pragma once

#include <QString>

namespace quorvel {

// Every word's first letter in upper case, every other letter in lower
// case. Words are parted by space, tab, LF, VT, FF, CR and NUL only, so
// "o'neil" gives "O'neil" and "t-rex" gives "T-rex".
QString ProperCase(const QString& text);

} // namespace quorvel
