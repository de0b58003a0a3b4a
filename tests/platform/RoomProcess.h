#pragma once

#include "RoomControl.h"

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A headless chat room in a process of its own, serving a socket in a
// temporary folder and writing its transcript there. A process of its own,
// because the plug-in library blocks the caller's thread while it waits.
class RoomProcess {
public:
    RoomProcess();
    ~RoomProcess();

    // Starts with no players, fixed seed and short delays unless the extra
    // arguments say otherwise; true once the room listens.
    bool Start(const QStringList& extraArguments = {});
    // Serves the library's default socket name, found through USER and
    // XDG_RUNTIME_DIR, else TMPDIR (this room's folder) when that is empty.
    bool StartOnDefaultName(const QString& user, const QString& runtimeFolder = {});
    // Runs a room that is expected to end by itself; its exit code, -1 when
    // it did not end.
    static int StartAndWait(const QStringList& arguments, const QProcessEnvironment& environment,
                            QByteArray* errorOutput);
    void Kill();

    QString SocketPath() const { return dir.filePath(QStringLiteral("room.sock")); }
    QString Folder() const { return dir.path(); }
    // The host's view so far, as the room wrote it.
    QString Transcript() const;
    // Sends a control command and waits for its status.
    QString Control(const QJsonObject& command);

private:
    bool Launch(const QStringList& arguments, const QString& socketPath,
                const QProcessEnvironment& environment);

    QTemporaryDir dir;
    QProcess process;
    RoomControl controller;
};
