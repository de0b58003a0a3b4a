/*
 * Renames a history file and its SQLite companions to a free, dated name in the same folder. The
 * name is chosen once for the whole set, then the files move one by one, and a failed rename sends
 * the earlier ones back.
 */
#include "HistorySetAside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// SQLite finds these by the database's name plus the ending, so they have to be renamed with it.
const QStringList kCompanions{u"-wal"_s, u"-shm"_s, u"-journal"_s};

// A leftover companion alone makes a name taken, as SQLite could otherwise pair it with the file
// moved there.
bool Taken(const QString& path) {
    if (QFileInfo::exists(path))
        return true;
    for (const QString& companion : kCompanions) {
        if (QFileInfo::exists(path + companion))
            return true;
    }
    return false;
}

QString FreeName(const QFileInfo& file, const QDateTime& when) {
    const QString base =
        file.completeBaseName() + u"-damaged-"_s + when.toString(u"yyyy-MM-dd-HHmmss"_s);
    const QString suffix = u'.' + file.suffix();
    QString name = file.dir().filePath(base + suffix);
    for (int extra = 2; Taken(name); ++extra)
        name = file.dir().filePath(base + u'-' + QString::number(extra) + suffix);
    return name;
}

// Puts back, latest first, what was moved before a rename failed, so that
// the history and its companions are never torn apart.
void PutBack(const QList<std::pair<QString, QString>>& moved) {
    for (auto move = moved.crbegin(); move != moved.crend(); ++move)
        QFile::rename(move->second, move->first);
}

} // namespace

std::optional<QString> SetAsideHistory(const QString& path, const QDateTime& when) {
    const QString aside = FreeName(QFileInfo(path), when);
    QList<std::pair<QString, QString>> moved;
    // The main file goes first. A companion that does not exist is skipped, as after a close that
    // removed the log.
    for (const QString& ending : QStringList{QString()} + kCompanions) {
        if (!QFileInfo::exists(path + ending))
            continue;
        if (!QFile::rename(path + ending, aside + ending)) {
            PutBack(moved);
            return std::nullopt;
        }
        moved.append({path + ending, aside + ending});
    }
    return aside;
}

} // namespace quorvel
