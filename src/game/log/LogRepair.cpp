/*
 * Mends the log in place: it finds out what is wrong, archives a copy, then cuts the tail and
 * completes the last line.
 */
#include "LogRepair.h"

#include "LogArchive.h"

#include <QFile>

namespace quorvel {
namespace {

bool EndsWithLineEnd(QFile& file, qsizetype length) {
    if (length < 2 || !file.seek(length - 2))
        return false;
    return file.read(2) == "\r\n";
}

} // namespace

bool CutDamagedTail(const QString& logPath, qsizetype keptLength, const QDateTime& when) {
    QFile file(logPath);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const bool cut = file.size() > keptLength;
    const bool lineEnded = EndsWithLineEnd(file, keptLength);
    if (!cut && lineEnded)
        return true;
    // The copy comes before the first change, so when archiving fails the log stays as it was.
    if (!ArchiveGameLogCopy(logPath, when) || (cut && !file.resize(keptLength)))
        return false;
    if (!lineEnded && (!file.seek(keptLength) || file.write("\r\n") != 2))
        return false;
    return file.flush();
}

} // namespace quorvel
