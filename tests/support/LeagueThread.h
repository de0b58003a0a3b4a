#pragma once

#include <QDir>
#include <QFile>

// Whether the league's sender thread runs, by its name ("quorvel-league")
// among the process's threads.
inline bool LeagueThreadRuns() {
    const QStringList tasks =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "quorvel-league")
            return true;
    }
    return false;
}
