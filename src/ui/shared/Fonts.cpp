/*
 * Builds the fonts of the windows from a designed face and point size, with a second family for a
 * machine that lacks the first.
 */
#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace quorvel {

bool HasWorldsAwayFont() {
    return QFontDatabase::families().contains(QStringLiteral("WorldsAway"));
}

QFont WorldsAwayFont(qreal pointSize) {
    QFont font(HasWorldsAwayFont() ? QStringLiteral("WorldsAway") : QStringLiteral("DejaVu Sans"));
    // DejaVu Sans is set at nine tenths of the size asked for: 19.5 points become 17.55.
    font.setPointSizeF(HasWorldsAwayFont() ? pointSize : pointSize * 0.9);
    font.setBold(true);
    return font;
}

QFont ArialFont(qreal pointSize, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont FontOf(const FontDesign& design) {
    return design.face == Face::WorldsAway ? WorldsAwayFont(design.points)
                                           : ArialFont(design.points, design.bold);
}

} // namespace quorvel
