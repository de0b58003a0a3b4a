/*
 * Walks through variants of the wanted nick by counting a suffix and a shortening.
 */
#include "NickChoice.h"

namespace irc {

QString NickChoice::Current() const {
    if (suffix == 0)
        return wanted;
    const QString tail =
        suffix == 1 ? QStringLiteral("_") : QStringLiteral("_") + QString::number(suffix);
    return wanted.left(wanted.size() - shortenedBy) + tail;
}

bool NickChoice::TryNext(bool refusedAsInvalid) {
    // After "abcdefghi_" is refused as invalid comes "abcdefgh_"; a refusal of the bare nick only
    // adds the suffix.
    if (refusedAsInvalid && suffix > 0)
        ++shortenedBy;
    else
        ++suffix;
    return suffix + shortenedBy <= kMaxTries && shortenedBy < wanted.size();
}

void NickChoice::Reset() {
    suffix = 0;
    shortenedBy = 0;
}

} // namespace irc
