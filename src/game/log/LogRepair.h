#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace quorvel {

// Cuts a damaged tail off the game log so that the next record starts on a
// line of its own, and ends the kept part with CR LF when its last line
// lacks one. The whole damaged log goes into the archive first. True when
// the log needed nothing or was mended.
bool CutDamagedTail(const QString& logPath, qsizetype keptLength, const QDateTime& when);

} // namespace quorvel
