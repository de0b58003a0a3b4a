#include "RoomProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace {

constexpr int kStartTimeoutMs = 10000;

} // namespace

RoomProcess::RoomProcess() {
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

bool RoomProcess::StartOnDefaultName(const QString& user) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("WADAPI_SOCKET"));
    environment.insert(QStringLiteral("TMPDIR"), dir.path());
    environment.insert(QStringLiteral("USER"), user);
    return Launch({}, dir.filePath(QStringLiteral("wadapi-") + user), environment);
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
        if (controller.TryConnect(socketPath, 100))
            return true;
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
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString RoomProcess::Control(const QJsonObject& command) {
    return controller.Send(command);
}
