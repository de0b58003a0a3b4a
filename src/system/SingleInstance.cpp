/*
 * Holds a lock file named after the user id in the temporary folder.
 */
#include "SingleInstance.h"

#include <QDir>

#include <unistd.h>

namespace quorvel {

SingleInstance::SingleInstance(const QString& lockPath) : lock(lockPath) {
    // Zero turns off expiry by age, so a long run keeps its lock.
    lock.setStaleLockTime(0);
}

bool SingleInstance::AnotherIsRunning() {
    return !lock.isLocked() && !lock.tryLock(0);
}

QString SingleInstance::DefaultLockPath() {
    return LockPathOf(getuid());
}

QString SingleInstance::LockPathOf(uid_t user) {
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("quorvel-") + QString::number(user) + QStringLiteral(".lock"));
}

} // namespace quorvel
