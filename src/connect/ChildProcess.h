#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace quorvel {

// A program that Quorvel starts and owns. Its standard error is read line by
// line; an end it was not asked for is announced; asked to stop, it gets
// SIGTERM and, should it still run after the grace, SIGKILL. It also gets
// SIGTERM should Quorvel itself die, so it is never left running.
class ChildProcess : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kStopGrace{3000};

    struct Launch {
        QString program;
        QStringList arguments;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    };

    explicit ChildProcess(std::chrono::milliseconds stopGrace = kStopGrace,
                          QObject* parent = nullptr);
    ~ChildProcess() override;

    // False when the program could not be run; LastError() says why.
    bool Start(const Launch& launch);
    bool IsRunning() const;
    qint64 ProcessId() const;
    // Lets events through until a line of standard error is wanted, the
    // child ends or the time is up; the line, or none.
    std::optional<QString> WaitForLine(const std::function<bool(const QString&)>& wanted,
                                       std::chrono::milliseconds timeout);
    void Stop();
    // The last line of standard error, or why the program did not run.
    const QString& LastError() const { return lastError; }
    // How an ended child ended, for a child that said nothing of it.
    QString HowItEnded() const;

signals:
    void lineWritten(const QString& line);
    // The child ended without being asked to.
    void ended();

private:
    void ReadErrors();
    void OnFinished();
    // Lets events through until the child has ended or the time is up.
    bool WaitForEnd(std::chrono::milliseconds timeout);

    std::chrono::milliseconds grace;
    QProcess process;
    QByteArray partialLine;
    QString lastError;
    bool stopping = false;
};

} // namespace quorvel
