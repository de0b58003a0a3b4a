#pragma once

#include <QtGlobal>

namespace quorvel {

// Flags are 16-bit integers holding 0 or -1.
constexpr qint16 kTrue = -1;
constexpr qint16 kFalse = 0;

} // namespace quorvel
