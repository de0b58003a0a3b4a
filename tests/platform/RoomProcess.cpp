/*
 * Runs the chat room program as a child process and steers it over its socket. Start and
 * StartOnDefaultName work out the socket path and the environment and pass them to Launch, which
 * starts the program and retries until the controller is connected. Control then uses that
 * connection, while Transcript reads the file the child writes. StartAndWait uses a process of its
 * own and leaves the object's state alone.
 */
#include "RoomProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <unistd.h>

namespace {

constexpr int kStartTimeoutMs = 10000;

} // namespace

RoomProcess::RoomProcess() {
    // Lets the room's error messages appear among the test's own error output.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

RoomProcess::~RoomProcess() {
    Kill();
}

bool RoomProcess::Start(const QStringList& extraArguments) {
    const QStringList arguments =
        QStringList{QStringLiteral("--socket"), SocketPath()} + extraArguments;
    return Launch(arguments, SocketPath(), QProcessEnvironment::systemEnvironment());
}

bool RoomProcess::StartOnDefaultName(const QString& user, const QString& runtimeFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An inherited value could name another socket, and the default name would not be put to the
    // test.
    environment.remove(QStringLiteral("WADAPI_SOCKET"));
    environment.insert(QStringLiteral("TMPDIR"), dir.path());
    environment.insert(QStringLiteral("USER"), user);
    if (runtimeFolder.isEmpty())
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    else
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    // Has to match the path the room picks for itself, since Launch connects there. For user "ann"
    // with id 1000 and no runtime folder it is wadapi-1000/wadapi-ann inside this room's folder.
    const QString folder = runtimeFolder.isEmpty()
                               ? dir.filePath(QStringLiteral("wadapi-") + QString::number(getuid()))
                               : runtimeFolder;
    return Launch({}, folder + QStringLiteral("/wadapi-") + user, environment);
}

int RoomProcess::StartAndWait(const QStringList& arguments, const QProcessEnvironment& environment,
                              QByteArray* errorOutput) {
    QProcess once;
    once.setProcessEnvironment(environment);
    once.start(
        QStringLiteral(QUORVEL_ROOM_BINARY),
        QStringList{QStringLiteral("--headless"), QStringLiteral("--bots"), QStringLiteral("0")} +
            arguments);
    if (!once.waitForFinished(kStartTimeoutMs)) {
        once.kill();
        // kill() only asks for the end, so this waits for it before the local QProcess is
        // destroyed. On this path errorOutput is left untouched.
        once.waitForFinished();
        return -1;
    }
    *errorOutput = once.readAllStandardError();
    return once.exitCode();
}

bool RoomProcess::Launch(const QStringList& arguments, const QString& socketPath,
                         const QProcessEnvironment& environment) {
    const QStringList defaults{
        QStringLiteral("--headless"),
        QStringLiteral("--transcript"),
        dir.filePath(QStringLiteral("transcript.txt")),
        QStringLiteral("--bots"),
        QStringLiteral("0"),
        QStringLiteral("--seed"),
        QStringLiteral("1"),
        QStringLiteral("--bot-delay-ms"),
        QStringLiteral("1:5"),
    };
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUORVEL_ROOM_BINARY), defaults + arguments);
    if (!process.waitForStarted(kStartTimeoutMs))
        return false;
    QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired() && process.state() == QProcess::Running) {
        // A started process is not yet a listening one, so connecting is tried again until it
        // works. The successful connection stays open for Control.
        if (controller.TryConnect(socketPath, 100))
            return true;
        // Connecting to a socket that does not exist yet fails at once, so without this pause the
        // loop would spin.
        QThread::msleep(5);
    }
    return false;
}

void RoomProcess::Kill() {
    controller.Close();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
}

QString RoomProcess::Transcript() const {
    QFile file(dir.filePath(QStringLiteral("transcript.txt")));
    // Gives empty text when the file cannot be opened, for example before the room has created it.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString RoomProcess::Control(const QJsonObject& command) {
    return controller.Send(command);
}
