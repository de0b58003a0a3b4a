/*
 * Runs one child program at a time, turns its standard error into trimmed lines and waits for its
 * lines or its end in nested event loops. Other events run during those waits, so a caller's own
 * slots may be entered before the call returns.
 */
#include "ChildProcess.h"

#include <QEventLoop>
#include <QTimer>

#include <csignal>
#include <sys/prctl.h>

namespace quorvel {
namespace {

// A short wait for the end that SIGKILL brings at once.
constexpr std::chrono::milliseconds kKillWait{1000};

} // namespace

ChildProcess::ChildProcess(std::chrono::milliseconds stopGrace, QObject* parent)
    : QObject(parent), grace(stopGrace) {
    process.setStandardOutputFile(QProcess::nullDevice());
    // Runs in the child between fork and exec. Linux ties this signal to the thread that forked,
    // so the thread calling Start must live as long as the child should.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    connect(&process, &QProcess::readyReadStandardError, this, &ChildProcess::ReadErrors);
    connect(&process, &QProcess::finished, this, &ChildProcess::OnFinished);
}

ChildProcess::~ChildProcess() {
    Stop();
}

bool ChildProcess::Start(const Launch& launch) {
    Stop();
    // Reset only after Stop, which may have set it; the end of the previous child must not count
    // as unasked.
    stopping = false;
    partialLine.clear();
    lastError.clear();
    process.setProcessEnvironment(launch.environment);
    process.start(launch.program, launch.arguments);
    if (process.waitForStarted())
        return true;
    lastError = process.errorString();
    return false;
}

bool ChildProcess::IsRunning() const {
    return process.state() != QProcess::NotRunning;
}

qint64 ChildProcess::ProcessId() const {
    return process.processId();
}

QString ChildProcess::HowItEnded() const {
    if (process.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("it stopped on a signal or crashed");
    if (process.exitCode() == 0)
        return QStringLiteral("it was closed");
    return QStringLiteral("it ended with the exit code %1").arg(process.exitCode());
}

void ChildProcess::ReadErrors() {
    partialLine += process.readAllStandardError();
    qsizetype end = 0;
    // Given "ab\ncd", "ab" is emitted and "cd" waits for its line end. Cutting before decoding
    // keeps a UTF-8 sequence split over two reads whole.
    while ((end = partialLine.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(partialLine.left(end)).trimmed();
        partialLine.remove(0, end + 1);
        if (line.isEmpty())
            continue;
        lastError = line;
        emit lineWritten(line);
    }
}

void ChildProcess::OnFinished() {
    ReadErrors();
    if (!stopping)
        emit ended();
}

std::optional<QString> ChildProcess::WaitForLine(const std::function<bool(const QString&)>& wanted,
                                                 std::chrono::milliseconds timeout) {
    std::optional<QString> found;
    QEventLoop loop;
    const QMetaObject::Connection watch =
        connect(this, &ChildProcess::lineWritten, &loop, [&](const QString& line) {
            // One read can emit several lines before the loop quits; the first match is kept.
            if (!found && wanted(line)) {
                found = line;
                loop.quit();
            }
        });
    // Qt calls slots in the order they were connected, so OnFinished has already emitted the last
    // lines when this quits the loop.
    connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    if (IsRunning())
        loop.exec();
    disconnect(watch);
    return found;
}

bool ChildProcess::WaitForEnd(std::chrono::milliseconds timeout) {
    QEventLoop loop;
    connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    if (IsRunning())
        loop.exec();
    return !IsRunning();
}

void ChildProcess::Stop() {
    if (!IsRunning())
        return;
    // Set before the signal is sent, so that OnFinished does not announce this end.
    stopping = true;
    process.terminate();
    if (WaitForEnd(grace))
        return;
    process.kill();
    if (!WaitForEnd(kKillWait))
        process.waitForFinished();
}

} // namespace quorvel
