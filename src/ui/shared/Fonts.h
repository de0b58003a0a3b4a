#pragma once

#include "ui/main/MainControls.h"

#include <QFont>
#include <QString>

namespace quorvel {

// The designed faces. "WorldsAway" is used when installed, else a readable
// face of similar size; Arial resolves to its metric twin where it is missing.
QFont WorldsAwayFont(qreal pointSize);
QFont ArialFont(qreal pointSize, bool bold = false);
bool HasWorldsAwayFont();

QFont FontOf(const FontDesign& design);

} // namespace quorvel
