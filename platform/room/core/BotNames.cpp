/*
 * Hands out names in a fixed order, adding a number once the list is used up.
 */
#include "BotNames.h"

#include <array>

namespace room {
namespace {

const std::array<const char16_t*, 12> kNames = {
    u"Ann", u"Bob Smith", u"Dr. Zed",  u"xX_Kat_Xx", u"Mary Jo Lee", u"O'Malley",
    u"Li",  u"Gloria 2",  u"Zo\u00eb", u"Big Al",    u"T-Rex",       u"Sir Lancelot du Lac",
};

} // namespace

QStringList BotNames(int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) {
        QString name = QString::fromUtf16(kNames[i % kNames.size()]);
        // The round number keeps names distinct: index 12 gives "Ann 2", index 24 "Ann 3".
        if (i >= int(kNames.size()))
            name += QLatin1Char(' ') + QString::number(i / kNames.size() + 1);
        names << name;
    }
    return names;
}

} // namespace room
