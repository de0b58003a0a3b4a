/*
 * Drives one IRC login from the first connection through every reconnect. Bytes from the socket
 * are cut into lines, parsed and passed to a handler by command, and the handlers change the login
 * state, the nick list and the chat log. Outgoing text takes the other way: Say and Esp put pieces
 * in a queue that is held outside the channel, and SendNow writes and shows each piece when it is
 * due. Every failure ends in Lose, which tries again later, in GiveUp, which is final, or in
 * RetryJoin, which keeps the connection and only joins again.
 */
#include "IrcSession.h"

#include "ChatLines.h"
#include "ChatLog.h"
#include "IrcMessage.h"
#include "IrcNames.h"
#include "IrcText.h"
#include "SaslPlain.h"

#include <QElapsedTimer>
#include <QSslConfiguration>

#include <memory>

namespace irc {
namespace {

// Room for the ":nick!user@host " that the server puts in front of a line
// when it passes it on.
constexpr qsizetype kRelayPrefixBytes = 100;
// The literal is in two parts because a hex escape takes every hex digit that follows: in one
// piece, the "AC" of ACTION would become part of the escape.
const QByteArray kAction = QByteArrayLiteral("\x01"
                                             "ACTION ");

// Milliseconds since the call. The shared pointer keeps the timer alive for as long as a copy of
// the returned function exists, and all copies read the same start.
TokenBucket::Clock SteadyClock() {
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    return [started] { return started->elapsed(); };
}

QString Text(const QByteArray& bytes) {
    return StripFormatting(DecodeIrcText(bytes));
}

// Unlike Text, this strips no formatting: names are compared with nick and the channel and have to
// stay as the server wrote them.
QString Name(const QByteArray& bytes) {
    return DecodeIrcText(bytes);
}

// " (reason)", or nothing when there is none.
QString Reason(const QByteArray& bytes) {
    const QString reason = Text(bytes).trimmed();
    return reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + QLatin1Char(')');
}

// Three significant digits: 1500 gives "1.5 s" and 60000 gives "60 s".
QString Seconds(int milliseconds) {
    return QString::number(milliseconds / 1000.0, 'g', 3) + QStringLiteral(" s");
}

// The colon marks the last parameter, which may then hold spaces, as a password or a real name
// can.
QByteArray Trailing(const QString& text) {
    return " :" + text.toUtf8();
}

QByteArray PrivmsgHead(const QString& target) {
    return "PRIVMSG " + target.toUtf8() + " :";
}

} // namespace

// The queue, backoff and nickChoice are built from the members login and timings, not from the
// parameters, and hostLogin has been moved from by then. Both members therefore have to be
// declared before those three in the class, since members are initialised in the order of
// declaration.
IrcSession::IrcSession(IrcLogin hostLogin, IrcTimings sessionTimings, ChatLog& chatLog,
                       QObject* parent)
    : QObject(parent), login(std::move(hostLogin)), timings(sessionTimings), chat(chatLog),
      queue(timings.queueLines, timings.heldLines,
            TokenBucket(timings.burst, timings.lineMs, SteadyClock())),
      backoff(timings.reconnectFirstMs, timings.reconnectMaxMs), nickChoice(login.nick) {
    // Nothing may go before the channel is joined; SetJoined(true) lets the queue go.
    queue.Hold();
    connect(&socket, &QSslSocket::readyRead, this, &IrcSession::Read);
    if (!login.trusted.isEmpty()) {
        // sslConfiguration() returns a copy, so the changed one has to be set back, and before the
        // first connection.
        QSslConfiguration tls = socket.sslConfiguration();
        tls.addCaCertificates(login.trusted);
        socket.setSslConfiguration(tls);
    }
    // With TLS the login waits for the finished handshake, so that the password is written only
    // once the connection is encrypted.
    if (login.tls)
        connect(&socket, &QSslSocket::encrypted, this, &IrcSession::LogIn);
    else
        connect(&socket, &QSslSocket::connected, this, &IrcSession::LogIn);
    // One failure can raise both this signal and errorOccurred; Lose takes the first and ignores
    // the second.
    connect(&socket, &QSslSocket::disconnected, this,
            [this] { Lose(QStringLiteral("the server closed it")); });
    connect(&socket, &QSslSocket::errorOccurred, this, [this] { Lose(socket.errorString()); });
    // A certificate that does not check out now will not check out later.
    connect(&socket, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
        QStringList reasons;
        for (const QSslError& error : errors) {
            reasons << error.errorString();
            Tell(QStringLiteral("TLS: ") + error.errorString());
        }
        GiveUp(QStringLiteral("The server's certificate is not trusted."),
               QStringLiteral("TLS: ") + reasons.join(QStringLiteral("; ")));
    });
    connect(&queue, &OutgoingQueue::due, this, &IrcSession::SendNow);
    for (QTimer* timer : {&retry, &rejoin, &watchdog})
        timer->setSingleShot(true);
    connect(&retry, &QTimer::timeout, this, &IrcSession::Connect);
    connect(&rejoin, &QTimer::timeout, this, &IrcSession::Join);
    connect(&watchdog, &QTimer::timeout, this, &IrcSession::OnSilence);
}

IrcSession::~IrcSession() {
    // Closing the socket emits signals, and without this they would call Lose on a session that is
    // being destroyed.
    socket.disconnect(this);
    if (socket.state() == QAbstractSocket::ConnectedState) {
        Write("QUIT :Quorvel closed");
        socket.flush();
    }
}

void IrcSession::Start() {
    Connect();
}

void IrcSession::Connect() {
    // Half a line left from the old connection must not run into the first line of the new one.
    reader.Clear();
    // Each connection asks for the wanted nick again, even if the last one ended up with a
    // substitute.
    nickChoice.Reset();
    nick = nickChoice.Current();
    registered = false;
    pingSent = false;
    const QString where = QStringLiteral("%1 port %2").arg(login.server).arg(login.port);
    Tell(QStringLiteral("Connecting to ") + where);
    Report(wadapi::ClientState::Connecting, where);
    // The watchdog covers the connecting too: if there is still no connection when it fires,
    // OnSilence calls Lose.
    watchdog.start(timings.silenceMs);
    if (login.tls)
        socket.connectToHostEncrypted(login.server, login.port);
    else
        socket.connectToHost(login.server, login.port);
}

void IrcSession::LogIn() {
    // With an account, CAP REQ goes first and keeps the server from finishing the login until CAP
    // END. The steps are then OnCap, OnAuthenticate, OnSaslDone and at last OnWelcome. The
    // password goes either through SASL or as PASS, not as both, and PASS has to come before NICK
    // and USER.
    const bool sasl = !login.saslAccount.isEmpty();
    if (sasl)
        Write("CAP REQ :sasl");
    else if (!login.password.isEmpty())
        Write("PASS" + Trailing(login.password));
    Write("NICK " + nick.toUtf8());
    Write("USER quorvel 0 *" + Trailing(QStringLiteral("Quorvel host")));
}

// A lost connection is handled once: the retry timer marks it. What waited
// to go is kept for the channel joined again.
void IrcSession::Lose(const QString& reason) {
    if (retry.isActive() || gaveUp)
        return;
    const int wait = backoff.Next();
    // Started before abort(), which can emit disconnected at once; the running timer makes that
    // nested call return at the top.
    retry.start(wait);
    watchdog.stop();
    rejoin.stop();
    registered = false;
    SetJoined(false);
    socket.abort();
    QString told = QStringLiteral("Lost the connection to %1: %2.").arg(login.server, reason);
    if (queue.Waiting() > 0)
        told += QStringLiteral(" %1 lines wait to go.").arg(queue.Waiting());
    Tell(told + QStringLiteral(" Trying again in ") + Seconds(wait) + QLatin1Char('.'));
    Report(wadapi::ClientState::Reconnecting, reason, wait);
}

// Told once; the bridge stays, so that the host can read why.
void IrcSession::GiveUp(const QString& told, const QString& reason) {
    if (gaveUp)
        return;
    // Set before abort() for the same reason as the timer in Lose. From here on Say and Esp answer
    // Offline without queueing.
    gaveUp = true;
    for (QTimer* timer : {&retry, &rejoin, &watchdog})
        timer->stop();
    registered = false;
    SetJoined(false);
    const int dropped = queue.Clear();
    socket.abort();
    QString line = told + QStringLiteral(" Not trying again.");
    if (dropped > 0)
        line += QStringLiteral(" %1 lines were not sent.").arg(dropped);
    Tell(line);
    Report(wadapi::ClientState::Failed, reason);
}

void IrcSession::Read() {
    reader.Append(socket.readAll());
    // Any bytes prove that the server is alive, not just a PONG, so the count of silence starts
    // again.
    pingSent = false;
    watchdog.start(timings.silenceMs);
    // A handler may lose the connection or give up in the middle of the buffer; the lines left
    // over belong to a dead connection and must not be handled.
    while (!retry.isActive() && !gaveUp) {
        const std::optional<QByteArray> line = reader.Next();
        if (!line)
            break;
        if (const std::optional<IrcMessage> message = ParseIrcMessage(*line))
            Handle(*message);
    }
}

void IrcSession::Handle(const IrcMessage& message) {
    // A command that is not in the table gives a null pointer, and the message is ignored.
    const Handler handler = Handlers().value(message.command);
    if (handler)
        (this->*handler)(message);
}

const QHash<QByteArray, IrcSession::Handler>& IrcSession::Handlers() {
    static const QHash<QByteArray, Handler> handlers{
        {"PING", &IrcSession::OnPing},
        {"001", &IrcSession::OnWelcome},
        {"432", &IrcSession::OnNickRefused},
        {"433", &IrcSession::OnNickRefused},
        {"353", &IrcSession::OnNameReply},
        {"366", &IrcSession::OnNamesEnd},
        {"464", &IrcSession::OnPasswordRefused},
        {"403", &IrcSession::OnCannotJoin},
        {"405", &IrcSession::OnCannotJoin},
        {"471", &IrcSession::OnCannotJoin},
        {"473", &IrcSession::OnCannotJoin},
        {"474", &IrcSession::OnCannotJoin},
        {"475", &IrcSession::OnCannotJoin},
        {"477", &IrcSession::OnCannotJoin},
        {"JOIN", &IrcSession::OnJoin},
        {"PART", &IrcSession::OnPart},
        {"KICK", &IrcSession::OnKick},
        {"QUIT", &IrcSession::OnQuit},
        {"NICK", &IrcSession::OnNick},
        {"PRIVMSG", &IrcSession::OnPrivmsg},
        {"NOTICE", &IrcSession::OnNotice},
        {"ERROR", &IrcSession::OnError},
        {"CAP", &IrcSession::OnCap},
        {"AUTHENTICATE", &IrcSession::OnAuthenticate},
        {"903", &IrcSession::OnSaslDone},
        {"902", &IrcSession::OnSaslFailed},
        {"904", &IrcSession::OnSaslFailed},
        {"905", &IrcSession::OnSaslFailed},
        {"906", &IrcSession::OnSaslFailed},
    };
    return handlers;
}

void IrcSession::OnSilence() {
    // The first silent period sends a PING, the second one ends the connection, so a dead server
    // is noticed after about twice silenceMs.
    if (pingSent || socket.state() != QAbstractSocket::ConnectedState) {
        Lose(QStringLiteral("the server stopped answering"));
        return;
    }
    Write("PING :quorvel");
    pingSent = true;
    watchdog.start(timings.silenceMs);
}

void IrcSession::Write(const QByteArray& line) {
    socket.write(line + "\r\n");
}

void IrcSession::SendNow(const OutgoingLine& line) {
    // The line is shown when it is sent, not when it is queued, so the chat text keeps the order
    // of sending and carries the nick in use at that moment.
    Write(PrivmsgHead(line.target) + line.text);
    const QString shown = QString::fromUtf8(line.text);
    chat.Show(line.esp ? EspToLine(line.target, shown) : SaidLine(nick, shown));
}

IrcSession::Posted IrcSession::Say(const QString& text) {
    if (gaveUp)
        return Posted::Offline;
    return Queue(login.channel, text, false);
}

IrcSession::Posted IrcSession::Esp(const QString& to, const QString& text) {
    if (gaveUp)
        return Posted::Offline;
    if (!IsNick(to))
        return Posted::BadTarget;
    return Queue(to, text, true);
}

// IRC carries no empty message, so an empty line goes as a space.
IrcSession::Posted IrcSession::Queue(const QString& target, const QString& text, bool esp) {
    // For "#quiz" the head "PRIVMSG #quiz :" takes 15 bytes, which leaves 512 - 2 - 100 - 15 = 395
    // for the text of each piece. Longer text is split, so that the server need not cut it when it
    // passes it on.
    const qsizetype room = kMaxMessageBytes - 2 - kRelayPrefixBytes - PrivmsgHead(target).size();
    std::vector<OutgoingLine> lines;
    for (const QByteArray& piece :
         SplitForSending(text.isEmpty() ? QStringLiteral(" ") : text, room))
        lines.push_back({target, piece, esp});
    if (queue.Push(std::move(lines)))
        return Posted::Queued;
    // A full queue means Busy while lines are flowing, as room will come by itself. While it is
    // held, the line is refused as Offline, and its text is told in the chat so that the host can
    // see what was not sent.
    if (!queue.Held())
        return Posted::Busy;
    Tell(QStringLiteral("Not sent: %1 lines already wait for the channel. The line: ")
             .arg(queue.Waiting()) +
         text);
    return Posted::Offline;
}

void IrcSession::Tell(const QString& text) {
    chat.Show(EventLine(Masked(text)));
}

// What a server says of the login might repeat the password.
QString IrcSession::Masked(const QString& text) const {
    return wadapi::MaskSecret(text, login.password);
}

// Whole seconds, so that a wait shorter than one is not told as none.
void IrcSession::Report(wadapi::ClientState state, const QString& detail, int waitMs) {
    // Rounded up: 1 ms gives 1 second, 1500 ms gives 2, and no wait stays 0.
    emit reported({state, Masked(detail), (waitMs + 999) / 1000});
}

void IrcSession::SetJoined(bool in) {
    // Lose, GiveUp and OnPart may all call this when the host is already out; only a real change
    // touches the queue and emits the signal. Listeners hear it after the queue and the nick list
    // have been brought up to date.
    if (joined == in)
        return;
    joined = in;
    if (in) {
        queue.Go();
    } else {
        queue.Hold();
        nicks.Clear();
    }
    emit inChannelChanged(in);
}

bool IrcSession::IsMe(const QString& name) const {
    return name.compare(nick, Qt::CaseInsensitive) == 0;
}

bool IrcSession::IsOurChannel(const QString& name) const {
    return name.compare(login.channel, Qt::CaseInsensitive) == 0;
}

void IrcSession::Join() {
    Write("JOIN " + login.channel.toUtf8());
}

// A join that the server refused is reported with the server's reason.
void IrcSession::RetryJoin(const QString& why) {
    const int wait = backoff.Next();
    rejoin.start(wait);
    Tell(why + QStringLiteral(" Joining again in ") + Seconds(wait) + QLatin1Char('.'));
    // An empty reason means that the host left by a PART, which is no refusal, so no Refused state
    // is reported.
    if (!why.isEmpty())
        Report(wadapi::ClientState::Refused, why);
}

// The token goes back byte for byte, whatever its encoding.
void IrcSession::OnPing(const IrcMessage& message) {
    Write("PONG :" + message.Param(0));
}

void IrcSession::OnWelcome(const IrcMessage& message) {
    registered = true;
    // Only a finished login resets the waits; a server that takes the connection and then drops it
    // does not.
    backoff.Reset();
    // The server's own spelling counts, as it may have changed the nick. IsMe compares with it,
    // and a wrong value would make the host's own JOIN look like someone else's.
    nick = Name(message.Param(0));
    Tell(QStringLiteral("Logged in to %1 as %2.").arg(login.server, nick));
    Join();
}

// The wanted nick refused as no nick at all stays refused; a suffixed one
// may be too long and is shortened.
void IrcSession::OnNickRefused(const IrcMessage& message) {
    // After the welcome the host already has a nick, so a late refusal changes nothing.
    if (registered)
        return;
    const QString refused = nickChoice.Current();
    const bool invalid = message.command == "432";
    if (invalid && refused == nickChoice.Wanted()) {
        GiveUp(QStringLiteral("The server refused the nick %1.").arg(refused),
               refused + QStringLiteral(": ") + Text(message.Param(2)));
        return;
    }
    // When the choices run out, Lose starts a new connection after a wait, and Connect begins
    // again with the wanted nick.
    if (!nickChoice.TryNext(invalid)) {
        Lose(QStringLiteral("the server took none of the nicks tried"));
        return;
    }
    nick = nickChoice.Current();
    Tell((invalid ? QStringLiteral("The server refused the nick %1; trying %2.")
                  : QStringLiteral("The nick %1 is in use; trying %2."))
             .arg(refused, nick));
    Write("NICK " + nick.toUtf8());
}

void IrcSession::OnNameReply(const IrcMessage& message) {
    // Parameter 0 of a numeric reply is the host's own nick. In 353 a channel type follows, so the
    // channel is 2 and the names are 3; in 366 the channel is 1.
    if (IsOurChannel(Name(message.Param(2))))
        nicks.TakeNameReply(Name(message.Param(3)));
}

void IrcSession::OnNamesEnd(const IrcMessage& message) {
    if (IsOurChannel(Name(message.Param(1))))
        nicks.EndNameList();
}

void IrcSession::OnPasswordRefused(const IrcMessage& message) {
    GiveUp(QStringLiteral("The server refused the password."), Text(message.Param(1)));
}

void IrcSession::OnCannotJoin(const IrcMessage& message) {
    // 403 and its kin can name another channel; only a refusal of the game's channel leads to a
    // new try.
    if (!IsOurChannel(Name(message.Param(1))))
        return;
    RetryJoin(QStringLiteral("Cannot join %1%2.").arg(login.channel, Reason(message.Param(2))));
}

void IrcSession::OnJoin(const IrcMessage& message) {
    const QString channel = Name(message.Param(0));
    if (!IsOurChannel(channel))
        return;
    const QString who = Name(message.Nick());
    if (!IsMe(who)) {
        nicks.Add(who);
        Tell(QStringLiteral("%1 joined %2").arg(who, channel));
        return;
    }
    Tell(QStringLiteral("You joined %1 as %2.").arg(channel, nick));
    // The host is not added to the nicks here; the name list that the server sends after a join
    // includes it.
    SetJoined(true);
    Report(wadapi::ClientState::Joined, channel);
}

void IrcSession::OnPart(const IrcMessage& message) {
    const QString channel = Name(message.Param(0));
    if (!IsOurChannel(channel))
        return;
    const QString who = Name(message.Nick());
    Tell(QStringLiteral("%1 left %2%3").arg(who, channel, Reason(message.Param(1))));
    nicks.Remove(who);
    if (IsMe(who)) {
        SetJoined(false);
        RetryJoin(QString());
    }
}

void IrcSession::OnKick(const IrcMessage& message) {
    const QString channel = Name(message.Param(0));
    if (!IsOurChannel(channel))
        return;
    const QString victim = Name(message.Param(1));
    // arg() with several arguments fills all places in one pass, so a "%1" inside a kick reason
    // stays as it is; chained calls would replace it.
    const QString kicked =
        QStringLiteral("%1 was kicked from %2 by %3%4")
            .arg(victim, channel, Name(message.Nick()), Reason(message.Param(2)));
    if (!IsMe(victim)) {
        nicks.Remove(victim);
        Tell(kicked);
        return;
    }
    // This clears the whole nick list, so the host needs no removal of its own.
    SetJoined(false);
    RetryJoin(kicked + QLatin1Char('.'));
}

void IrcSession::OnQuit(const IrcMessage& message) {
    nicks.Remove(Name(message.Nick()));
    Tell(QStringLiteral("%1 quit%2").arg(Name(message.Nick()), Reason(message.Param(0))));
}

void IrcSession::OnNick(const IrcMessage& message) {
    const QString from = Name(message.Nick());
    const QString to = Name(message.Param(0));
    // Later messages are matched against the new nick, so it has to follow whether the host or the
    // server changed it.
    if (IsMe(from))
        nick = to;
    nicks.Rename(from, to);
    Tell(QStringLiteral("%1 is now known as %2").arg(from, to));
}

void IrcSession::OnPrivmsg(const IrcMessage& message) {
    const QString target = Name(message.Param(0));
    const bool toChannel = IsOurChannel(target);
    if (!toChannel && !IsMe(target))
        return;
    const QString from = Name(message.Nick());
    QByteArray body = message.Param(1);
    // "\x01ACTION waves\x01" is cut down to "waves"; the closing mark may be missing. An action
    // sent in private is shown too, but it returns before espReceived is emitted.
    if (body.startsWith('\x01')) {
        // Of the CTCP requests only an action is something a person said.
        if (!body.startsWith(kAction))
            return;
        body = body.mid(kAction.size());
        if (body.endsWith('\x01'))
            body.chop(1);
        chat.Show(ActionLine(from, Text(body)));
        return;
    }
    const QString text = Text(body);
    if (toChannel) {
        chat.Show(SaidLine(from, text));
        return;
    }
    chat.Show(EspFromLine(from, text));
    emit espReceived(from, text);
}

void IrcSession::OnNotice(const IrcMessage& message) {
    const QByteArray body = message.Param(1);
    // These are CTCP replies, which are not meant to be read. The target is not checked, so
    // notices that arrive before the login is done are shown as well.
    if (body.startsWith('\x01'))
        return;
    const QString from = message.prefix.isEmpty() ? login.server : Name(message.Nick());
    Tell(QStringLiteral("Notice from %1: %2").arg(from, Text(body)));
}

// The server's last word before it closes the connection; before the
// welcome, it turns the login away, for good when it names the password
// (ngircd sends no 464 first).
void IrcSession::OnError(const IrcMessage& message) {
    const QString reason = Text(message.Param(0));
    Tell(QStringLiteral("The server says: ") + reason);
    // Once logged in, the close that follows goes through Lose and needs no state of its own here.
    if (registered)
        return;
    if (reason.contains(QStringLiteral("password"), Qt::CaseInsensitive))
        GiveUp(QStringLiteral("The server refused the password."), reason);
    else
        Report(wadapi::ClientState::Refused, reason);
}

void IrcSession::OnCap(const IrcMessage& message) {
    const QByteArray reply = message.Param(1);
    // For "CAP * ACK :sasl" parameter 1 is "ACK" and 2 the list of capabilities. It is split and
    // compared by whole names, after trimming the space that some servers put at its end.
    const bool granted =
        reply == "ACK" && message.Param(2).trimmed().split(' ').contains(QByteArrayLiteral("sasl"));
    if (granted) {
        Write("AUTHENTICATE PLAIN");
        return;
    }
    if (reply == "NAK") {
        Tell(QStringLiteral("The server offers no SASL login; going on without it."));
        Write("CAP END");
    }
}

void IrcSession::OnAuthenticate(const IrcMessage& message) {
    // "+" is the server's empty challenge, its sign that it is ready for the answer. A long answer
    // goes as several AUTHENTICATE lines, in order.
    if (message.Param(0) != "+")
        return;
    for (const QByteArray& piece : SaslPlainArguments(login.saslAccount, login.password))
        Write("AUTHENTICATE " + piece);
}

void IrcSession::OnSaslDone(const IrcMessage&) {
    Tell(QStringLiteral("Logged in to the account %1.").arg(login.saslAccount));
    // Without this the server would hold back the welcome, and the channel would never be joined.
    Write("CAP END");
}

// No CAP END is sent, so the host does not slip in without its account; GiveUp closes the
// connection instead.
void IrcSession::OnSaslFailed(const IrcMessage& message) {
    GiveUp(QStringLiteral("The SASL login as %1 failed.").arg(login.saslAccount),
           Text(message.Param(1)));
}

} // namespace irc
