/*
 * Uses a lock file in the temporary folder, named after the user so that users sharing that folder
 * do not block each other.
 */
#include "SingleInstance.h"

#include <QDir>

namespace quorvel {

SingleInstance::SingleInstance(const QString& lockPath) : lock(lockPath) {
    // Zero keeps the lock from going stale by age, however long the program runs.
    lock.setStaleLockTime(0);
}

bool SingleInstance::AnotherIsRunning() {
    // An answer of false leaves the lock held by this object; asked again, it sees its own lock
    // and does not try a second time.
    return !lock.isLocked() && !lock.tryLock(0);
}

QString SingleInstance::DefaultLockPath() {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = QStringLiteral("user");
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("quorvel-") + user + QStringLiteral(".lock"));
}

} // namespace quorvel
