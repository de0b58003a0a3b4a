/*
 * Runs the bridge program as a child process for the tests and talks to its local socket as a
 * plug-in would. Start returns once the word "serving" shows up on the child's standard error,
 * after which PluginClient::Open can connect. Frames are JSON objects, one to a line. Request
 * reads until the status arrives and puts notify and text frames aside, and ChatText picks its
 * answer from those texts or reads on.
 */
#include "BridgeProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

namespace {

// The limit applies to each wait by itself, so Start can take about twice this long before it
// gives up.
constexpr int kWaitMs = 10000;
const QString kPlugin = QStringLiteral("quorvel");

} // namespace

BridgeProcess::BridgeProcess() = default;

// The child is stopped here, before the members go, so it has ended by the time the temporary
// folder is deleted.
BridgeProcess::~BridgeProcess() {
    Stop();
}

bool BridgeProcess::Start(quint16 port, const QString& nick, const QStringList& extra,
                          const QString& password) {
    serverPort = port;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A password inherited from the shell is removed first, so the child gets one only when the
    // caller passes it.
    environment.remove(QStringLiteral("QUORVEL_IRC_PASSWORD"));
    if (!password.isEmpty())
        environment.insert(QStringLiteral("QUORVEL_IRC_PASSWORD"), password);
    process.setProcessEnvironment(environment);
    QStringList arguments{
        QStringLiteral("--server"),       QStringLiteral("127.0.0.1"),
        QStringLiteral("--port"),         QString::number(port),
        QStringLiteral("--nick"),         nick,
        QStringLiteral("--channel"),      QStringLiteral("#quiz"),
        QStringLiteral("--socket"),       SocketPath(),
        QStringLiteral("--transcript"),   dir.filePath(QStringLiteral("transcript.txt")),
        QStringLiteral("--burst"),        QStringLiteral("100"),
        QStringLiteral("--line-ms"),      QStringLiteral("1"),
        QStringLiteral("--reconnect-ms"), QStringLiteral("20:200"),
        QStringLiteral("--no-window"),
    };
    if (plain)
        arguments << QStringLiteral("--no-tls");
    process.start(QStringLiteral(QUORVEL_IRC_BINARY), arguments + extra);
    if (!process.waitForStarted(kWaitMs))
        return false;
    QDeadlineTimer deadline(kWaitMs);
    // The loop also ends when the child exits early, for instance over a bad option. Waiting for
    // output watches standard output, so the 50 ms limit is what brings the loop back to look at
    // standard error.
    while (!deadline.hasExpired() && process.state() == QProcess::Running) {
        if (Diagnostics().contains("serving"))
            return true;
        process.waitForReadyRead(50);
    }
    return false;
}

void BridgeProcess::Stop() {
    if (process.state() == QProcess::NotRunning)
        return;
    // The child is asked to end first and killed if it does not. The last wait collects a killed
    // child and returns at once for one already finished.
    process.terminate();
    if (!process.waitForFinished(kWaitMs))
        process.kill();
    process.waitForFinished();
}

QString BridgeProcess::Transcript() const {
    QFile file(dir.filePath(QStringLiteral("transcript.txt")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QByteArray BridgeProcess::Diagnostics() {
    // Reading empties the process's buffer, so the pieces are added up. A word split over two
    // reads is still found.
    diagnostics += process.readAllStandardError();
    return diagnostics;
}

bool PluginClient::Open(const QString& socketPath) {
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    // A refused hello ends the attempt, and register is not sent.
    return Request({{QStringLiteral("op"), QStringLiteral("hello")}}) == QLatin1String("0") &&
           Request({{QStringLiteral("op"), QStringLiteral("register")}}) == QLatin1String("0");
}

QString PluginClient::Request(const QJsonObject& frame) {
    QJsonObject request = frame;
    request.insert(QStringLiteral("plugin"), kPlugin);
    socket.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    socket.flush();
    while (true) {
        const QJsonObject reply = NextFrame();
        const QString op = reply.value(QStringLiteral("op")).toString();
        // An empty op means that NextFrame timed out or got no usable object. The result is then a
        // null text, which does not equal "0", and the loop cannot run forever.
        if (op.isEmpty() || op == QLatin1String("status"))
            return reply.value(QStringLiteral("status")).toString();
        if (op == QLatin1String("notify"))
            notifies << reply;
        else
            texts << reply.value(QStringLiteral("text")).toString();
    }
}

QString PluginClient::Communicate(int mode, const QString& target, const QString& line) {
    return Request({{QStringLiteral("op"), QStringLiteral("communicate")},
                    {QStringLiteral("mode"), mode},
                    {QStringLiteral("target"), target},
                    {QStringLiteral("line"), line}});
}

// The text frame follows its status at once.
QString PluginClient::ChatText() {
    // Older texts are dropped so that takeLast cannot return one from an earlier request. A text
    // that arrives ahead of the status is kept by Request, and the loop below is then skipped.
    texts.clear();
    if (Request({{QStringLiteral("op"), QStringLiteral("getalltext")}}) != QLatin1String("0"))
        return {};
    while (texts.isEmpty()) {
        const QJsonObject frame = NextFrame();
        if (frame.isEmpty())
            return {};
        if (frame.value(QStringLiteral("op")).toString() == QLatin1String("notify"))
            notifies << frame;
        else
            texts << frame.value(QStringLiteral("text")).toString();
    }
    return texts.takeLast();
}

QJsonObject PluginClient::NextFrame() {
    // A line may arrive in pieces, and the time limit starts anew with each piece. A line that is
    // not a JSON object also gives an empty object.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kWaitMs))
            return {};
    }
    return QJsonDocument::fromJson(socket.readLine()).object();
}
