/*
 * Takes the icon from the desktop theme, else the built-in one.
 */
#include "AppIcon.h"

namespace quorvel {

QString DesktopId() {
    return QStringLiteral("org.quorvel.Quorvel");
}

QIcon AppIcon() {
    return QIcon::fromTheme(DesktopId(), QIcon(QStringLiteral(":/quorvel/quorvel.png")));
}

} // namespace quorvel
