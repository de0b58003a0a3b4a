#pragma once

#include <QIcon>
#include <QString>

namespace quorvel {

// The name of the program's menu entry, which is also its icon's name in the
// desktop's icon theme.
QString DesktopId();

// The icon theme's icon of the program, else the one built into it.
QIcon AppIcon();

} // namespace quorvel
