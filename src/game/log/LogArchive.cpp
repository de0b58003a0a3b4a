/*
 * Keeps past game logs in a folder beside the live one, under names built from the minute they are
 * put there. Moving and copying share one path: make the folder, pick a free name, transfer the
 * log, then prune the oldest names. A missing log counts as success, a folder that cannot be made
 * as failure.
 */
#include "LogArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr int kNamesPerMinute = 99;

QString FreeName(const QDir& archive, const QDateTime& when) {
    const QString base = u"quorvel-"_s + when.toString(u"yyyy-MM-dd-HHmm"_s);
    QString name = base + u".log"_s;
    // With the plain name taken, this tries "-02" up to "-99". If all 99 names exist, the taken
    // "-99" comes back, and the copy or rename then fails because QFile does not overwrite.
    for (int extra = 2; archive.exists(name) && extra <= kNamesPerMinute; ++extra)
        name = base + u"-%1.log"_s.arg(extra, 2, 10, QChar(u'0'));
    return archive.filePath(name);
}

// A later name sorts after an earlier one once ".log" is left off, since
// "-2115" is a prefix of "-2115-02".
void RemoveAllButLatest(const QDir& archive) {
    QFileInfoList logs = archive.entryInfoList({u"quorvel-*.log"_s}, QDir::Files);
    std::sort(logs.begin(), logs.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.completeBaseName() < b.completeBaseName();
    });
    // With 23 logs, indexes 0 to 2 go and the latest 20 stay.
    for (qsizetype i = 0; i + kKeptLogs < logs.size(); ++i)
        QFile::remove(logs[i].filePath());
}

bool PutIntoArchive(const QString& logPath, const QDateTime& when, bool keepLog) {
    if (!QFileInfo(logPath).isFile())
        return true;
    const QString folder = LogArchiveFolder(logPath);
    if (!QDir().mkpath(folder))
        return false;
    const QDir archive(folder);
    const QString target = FreeName(archive, when);
    const bool put = keepLog ? QFile::copy(logPath, target) : QFile::rename(logPath, target);
    RemoveAllButLatest(archive);
    return put;
}

} // namespace

QString LogArchiveFolder(const QString& logPath) {
    return QFileInfo(logPath).dir().filePath(u"logs"_s);
}

bool ArchiveGameLog(const QString& logPath, const QDateTime& when) {
    return PutIntoArchive(logPath, when, false);
}

bool ArchiveGameLogCopy(const QString& logPath, const QDateTime& when) {
    return PutIntoArchive(logPath, when, true);
}

} // namespace quorvel
