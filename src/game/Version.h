/*
 * Holds the program's title and version; the version text is built from the three numbers, so it
 * follows them.
 */
#pragma once

#include <QString>

namespace quorvel {

constexpr int kVersionMajor = 3;
constexpr int kVersionMinor = 0;
constexpr int kVersionRevision = 0;

inline QString AppTitle() {
    return QStringLiteral("Quorvel");
}

// "3.0.0"
inline QString VersionText() {
    return QString::number(kVersionMajor) + u'.' + QString::number(kVersionMinor) + u'.' +
           QString::number(kVersionRevision);
}

} // namespace quorvel
