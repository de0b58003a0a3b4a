#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

// Where the socket of the link lives. By default in a folder that only the
// user can enter: $XDG_RUNTIME_DIR, else a folder of mode 0700 under the
// temporary folder. A socket in a folder that others may write could be
// replaced by theirs, so such a default is refused; a path that the host
// names with WADAPI_SOCKET is taken as named.

namespace wadapi {

struct SocketPlace {
    QString name;
    // Why the name must not be used; empty when it may.
    QString problem;
};

inline QString LoginName() {
    for (const char* variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

inline QString PrivateSocketFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return runtime;
    return QDir::tempPath() + QStringLiteral("/wadapi-") + QString::number(getuid());
}

// Empty when the folder is the user's own and nobody else may write in it.
inline QString FolderProblem(const QString& folder) {
    struct stat status {};
    const QByteArray path = QFile::encodeName(folder);
    if (lstat(path.constData(), &status) != 0)
        return QStringLiteral("The socket folder %1 does not exist.").arg(folder);
    if (!S_ISDIR(status.st_mode))
        return QStringLiteral("The socket folder %1 is not a folder.").arg(folder);
    if (status.st_uid != getuid())
        return QStringLiteral("The socket folder %1 belongs to another user.").arg(folder);
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QStringLiteral("Others may write in the socket folder %1; name a socket with "
                              "WADAPI_SOCKET to use it anyway.")
            .arg(folder);
    return {};
}

inline QString DefaultSocketName() {
    return PrivateSocketFolder() + QStringLiteral("/wadapi-") + LoginName();
}

// Makes the private folder where it is missing; empty when it may hold a socket.
inline QString MakePrivateSocketFolder() {
    const QString folder = PrivateSocketFolder();
    mkdir(QFile::encodeName(folder).constData(), S_IRWXU);
    return FolderProblem(folder);
}

// The chat client passes makeFolder, so that the folder exists before it listens.
inline SocketPlace FindSocketPlace(bool makeFolder) {
    const QString configured = qEnvironmentVariable("WADAPI_SOCKET");
    if (!configured.isEmpty())
        return {configured, {}};
    return {DefaultSocketName(),
            makeFolder ? MakePrivateSocketFolder() : FolderProblem(PrivateSocketFolder())};
}

inline QString SocketName() {
    return FindSocketPlace(false).name;
}

// For a chat client about to listen: a name given on its command line is
// taken as named; else the default's folder is made, and refused when unsafe.
inline bool PrepareSocketPlace(const QString& commandLineName, QString* error) {
    if (!commandLineName.isEmpty())
        return true;
    const SocketPlace place = FindSocketPlace(true);
    if (place.problem.isEmpty())
        return true;
    *error = place.problem;
    return false;
}

} // namespace wadapi
