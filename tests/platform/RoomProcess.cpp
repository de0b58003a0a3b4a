#include "RoomProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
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
        controller.connectToServer(socketPath);
        if (controller.waitForConnected(100))
            return true;
        QThread::msleep(5);
    }
    return false;
}

void RoomProcess::Kill() {
    controller.abort();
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
    QJsonObject frame = command;
    frame.insert(QStringLiteral("op"), QStringLiteral("control"));
    controller.write(QJsonDocument(frame).toJson(QJsonDocument::Compact) + '\n');
    controller.flush();
    while (!controller.canReadLine()) {
        if (!controller.waitForReadyRead(kStartTimeoutMs))
            return {};
    }
    return QJsonDocument::fromJson(controller.readLine())
        .object()
        .value(QStringLiteral("status"))
        .toString();
}
