/*
 * Finds the program's icon by its desktop id, with a built-in fallback.
 */
#include "AppIcon.h"

namespace quorvel {

QString DesktopId() {
    return QStringLiteral(QUORVEL_APP_ID);
}

QIcon AppIcon() {
    return QIcon::fromTheme(DesktopId(), QIcon(QStringLiteral(":/quorvel/quorvel.png")));
}

} // namespace quorvel
