#pragma once

#include "ChildProcess.h"
#include "ConnectionStatus.h"
#include "IrcFields.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>

namespace quorvel {

// Where the chat clients that Quorvel can start are, and how long they take.
struct ClientPrograms {
    // The folder that holds quorvel-room and quorvel-irc.
    QString folder;
    // Options each gets after Quorvel's own (tests: no players, fast pacing).
    QStringList roomOptions{};
    QStringList bridgeOptions{};
    std::chrono::milliseconds startTimeout{10000};
    std::chrono::milliseconds stopGrace = ChildProcess::kStopGrace;
};

// The one chat client that Quorvel starts itself, on a socket of its own in
// the user's private socket folder, to which it then points the plug-in
// library. Starting one stops the one before, so there are never two.
class OwnChatClient : public QObject {
    Q_OBJECT

public:
    explicit OwnChatClient(ClientPrograms programs, QObject* parent = nullptr);

    // True once the client serves its socket; else why not.
    bool StartRoom(QString* error);
    bool StartBridge(const IrcFields& irc, const QString& password, QString* error);
    // The link must be closed first.
    void Stop();
    bool IsRunning() const { return child.IsRunning(); }
    // A client of Quorvel's own served the link at some time: its end is
    // told by ended().
    bool HasStarted() const { return started; }
    qint64 ProcessId() const { return child.ProcessId(); }
    // The socket of Quorvel's own clients.
    static QString OwnSocketName();

signals:
    // What the host should read of the connection.
    void statusChanged(const QString& status);
    // The client ended by itself; the message says which, and why.
    void ended(const QString& message);
    // The bridge gave up on a refusal that trying again cannot mend.
    void refused(const QString& message);

private:
    bool Launch(const QString& program, QStringList arguments,
                const QProcessEnvironment& environment, QString* error);
    void OnLine(const QString& line);
    void OnEnded();

    ClientPrograms programs;
    ChildProcess child;
    ConnectionStatus status;
    QString shownName;
    // Masked wherever the bridge's words reach the host.
    QString secret;
    // The client's last line for a person: why it ended, if it says.
    QString programName;
    QString lastMessage;
    // A client that ends before it serves is the launch's failure, told once
    // by the launch, not an end.
    bool serving = false;
    bool started = false;
};

} // namespace quorvel
