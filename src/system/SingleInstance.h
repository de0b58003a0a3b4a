#pragma once

#include <QLockFile>
#include <QString>

#include <sys/types.h>

namespace quorvel {

// Tells whether another instance of the program runs, by a lock file that the
// first instance holds for its whole run.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath = DefaultLockPath());

    bool AnotherIsRunning();

    // The lock of the account running the program.
    static QString DefaultLockPath();
    // One lock for each account, told by its user id: the environment may
    // lack USER, and two accounts must not share a lock.
    static QString LockPathOf(uid_t user);

private:
    QLockFile lock;
};

} // namespace quorvel
