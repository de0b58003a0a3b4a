#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QLocalSocket>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// quorvel-irc in a process of its own, plain text to a local server, fast
// pacing and reconnects, its socket and transcript in a temporary folder.
class BridgeProcess {
public:
    BridgeProcess();
    ~BridgeProcess();

    // Before the start: connect with TLS instead.
    void UseTls() { plain = false; }
    // Later options win over the defaults. True once the socket is served.
    bool Start(quint16 port, const QString& nick, const QStringList& extra = {},
               const QString& password = {});
    void Stop();
    // The server's port it was started for.
    quint16 Port() const { return serverPort; }

    QString SocketPath() const { return dir.filePath(QStringLiteral("irc.sock")); }
    QString Transcript() const;
    // What the bridge wrote to standard error so far.
    QByteArray Diagnostics();

private:
    QTemporaryDir dir;
    QProcess process;
    QByteArray diagnostics;
    bool plain = true;
    quint16 serverPort = 0;
};

// The plug-in's side of the socket, frame by frame.
class PluginClient {
public:
    // Connects, says hello and registers.
    bool Open(const QString& socketPath);
    // The status of one request; text and notify frames are kept.
    QString Request(const QJsonObject& frame);
    QString Communicate(int mode, const QString& target, const QString& line);
    // The chat text, or a null text when the request was not served.
    QString ChatText();
    const QList<QJsonObject>& Notifies() const { return notifies; }

private:
    QJsonObject NextFrame();

    QLocalSocket socket;
    QList<QJsonObject> notifies;
    QList<QString> texts;
};
