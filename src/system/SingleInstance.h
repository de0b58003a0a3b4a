#pragma once

#include <QLockFile>
#include <QString>

namespace quorvel {

// Tells whether another instance of the program runs, by a lock file that the
// first instance holds for its whole run.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath = DefaultLockPath());

    bool AnotherIsRunning();

    static QString DefaultLockPath();

private:
    QLockFile lock;
};

} // namespace quorvel
