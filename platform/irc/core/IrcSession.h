#pragma once

#include "Backoff.h"
#include "ChannelNicks.h"
#include "ClientStatus.h"
#include "HostChat.h"
#include "IrcLineReader.h"
#include "IrcLogin.h"
#include "IrcTimings.h"
#include "NickChoice.h"
#include "OutgoingQueue.h"

#include <QHash>
#include <QObject>
#include <QSslSocket>
#include <QString>
#include <QTimer>

namespace irc {

class ChatLog;
struct IrcMessage;

// The host's connection to the IRC server: logs in, joins the channel,
// paces what the host says, shows what happens in the chat log, and
// reconnects after a lost connection, keeping what the host posts meanwhile.
// A refusal that trying again cannot mend (the password, the SASL login, the
// nick, the server's certificate) ends the tries.
class IrcSession : public QObject, public HostChat {
    Q_OBJECT

public:
    IrcSession(IrcLogin hostLogin, IrcTimings sessionTimings, ChatLog& chatLog,
               QObject* parent = nullptr);
    ~IrcSession() override;

    void Start();
    bool InChannel() const override { return joined; }
    const QString& Nick() const { return nick; }
    const QString& Channel() const { return login.channel; }
    const ChannelNicks& Nicks() const { return nicks; }
    bool GaveUp() const { return gaveUp; }
    Posted Say(const QString& text) override;
    Posted Esp(const QString& to, const QString& text) override;

signals:
    // A private message that reached the host.
    void espReceived(const QString& from, const QString& text);
    void inChannelChanged(bool inChannel);
    // How the connection stands, for the program that started the bridge.
    void reported(const wadapi::ClientStatus& status);

private:
    using Handler = void (IrcSession::*)(const IrcMessage&);
    static const QHash<QByteArray, Handler>& Handlers();

    void Connect();
    void LogIn();
    void Lose(const QString& reason);
    void GiveUp(const QString& told, const QString& reason);
    void Read();
    void Handle(const IrcMessage& message);
    void OnSilence();
    void Write(const QByteArray& line);
    void SendNow(const OutgoingLine& line);
    Posted Queue(const QString& target, const QString& text, bool esp);
    void Tell(const QString& text);
    QString Masked(const QString& text) const;
    void Report(wadapi::ClientState state, const QString& detail, int waitMs = 0);
    void SetJoined(bool in);
    bool IsMe(const QString& name) const;
    bool IsOurChannel(const QString& name) const;
    void Join();
    void RetryJoin(const QString& why);

    void OnPing(const IrcMessage& message);
    void OnWelcome(const IrcMessage& message);
    void OnNickRefused(const IrcMessage& message);
    void OnNameReply(const IrcMessage& message);
    void OnNamesEnd(const IrcMessage& message);
    void OnPasswordRefused(const IrcMessage& message);
    void OnCannotJoin(const IrcMessage& message);
    void OnJoin(const IrcMessage& message);
    void OnPart(const IrcMessage& message);
    void OnKick(const IrcMessage& message);
    void OnQuit(const IrcMessage& message);
    void OnNick(const IrcMessage& message);
    void OnPrivmsg(const IrcMessage& message);
    void OnNotice(const IrcMessage& message);
    void OnError(const IrcMessage& message);
    void OnCap(const IrcMessage& message);
    void OnAuthenticate(const IrcMessage& message);
    void OnSaslDone(const IrcMessage& message);
    void OnSaslFailed(const IrcMessage& message);

    IrcLogin login;
    IrcTimings timings;
    ChatLog& chat;
    QSslSocket socket;
    IrcLineReader reader;
    OutgoingQueue queue;
    Backoff backoff;
    NickChoice nickChoice;
    ChannelNicks nicks;
    QTimer retry;
    QTimer rejoin;
    QTimer watchdog;
    QString nick;
    bool registered = false;
    bool joined = false;
    bool pingSent = false;
    bool gaveUp = false;
};

} // namespace irc
