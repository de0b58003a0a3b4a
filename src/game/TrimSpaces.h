#pragma once

#include <QStringView>

namespace quorvel {

// Drops spaces, and only spaces, at both ends: a tab or a control character
// in a name stays part of it.
QStringView TrimSpaces(QStringView text);

} // namespace quorvel
