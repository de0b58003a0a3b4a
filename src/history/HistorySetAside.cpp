/*
 * Finds a name that is free for the history file and its SQLite companions alike, then renames the
 * file and after it each companion that exists.
 */
#include "HistorySetAside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

const QStringList kCompanions{u"-wal"_s, u"-shm"_s, u"-journal"_s};

bool Taken(const QString& path) {
    if (QFileInfo::exists(path))
        return true;
    // A leftover companion alone makes a name taken: the rename of ours onto it would fail, as
    // QFile::rename does not overwrite.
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

} // namespace

std::optional<QString> SetAsideHistory(const QString& path, const QDateTime& when) {
    const QString aside = FreeName(QFileInfo(path), when);
    // A missing main file is no failure; its companions still have to go, or SQLite could pair
    // them with the new file.
    if (QFileInfo::exists(path) && !QFile::rename(path, aside))
        return std::nullopt;
    for (const QString& companion : kCompanions) {
        if (QFileInfo::exists(path + companion) &&
            !QFile::rename(path + companion, aside + companion))
            return std::nullopt;
    }
    return aside;
}

} // namespace quorvel
