/*
 * Plays a simple IRC client for the tests. Read runs whenever the socket has data, cuts it into
 * lines, answers PING and records channel and private messages. LogIn, Join and BecomeOperator
 * send a command and then wait in WaitForLine, which keeps the event loop turning so that Read can
 * add the reply.
 */
#include "IrcBot.h"

#include <QDeadlineTimer>
#include <QTest>

namespace {

constexpr int kWaitMs = 10000;

// ":nick!user@host" -> "nick"
QString PrefixNick(const QByteArray& prefix) {
    // For ":ann!u@h" the mark is at 4, so three characters from position 1 give "ann". Without a
    // mark, -1 takes the rest, as for a server name.
    const qsizetype end = prefix.indexOf('!');
    return QString::fromUtf8(prefix.mid(1, end < 0 ? -1 : end - 1));
}

} // namespace

IrcBot::IrcBot(QString botNick, QObject* parent) : QObject(parent), nick(std::move(botNick)) {
    clock.start();
    connect(&socket, &QTcpSocket::readyRead, this, &IrcBot::Read);
}

bool IrcBot::LogIn(quint16 port, const QString& password) {
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    // IRC wants the password before NICK and USER, which complete the registration.
    if (!password.isEmpty())
        SendRaw("PASS :" + password.toUtf8());
    SendRaw("NICK " + nick.toUtf8());
    SendRaw("USER bot 0 * :Test player");
    return WaitForLine(" 001 ");
}

bool IrcBot::Join(const QString& channel, const QByteArray& key) {
    SendRaw("JOIN " + channel.toUtf8() + (key.isEmpty() ? QByteArray() : ' ' + key));
    // 366 ends the list of names that follows a join. A refused join returns false after the full
    // wait.
    return WaitForLine(" 366 ");
}

bool IrcBot::BecomeOperator(const QByteArray& name, const QByteArray& password) {
    SendRaw("OPER " + name + ' ' + password);
    return WaitForLine(" 381 ");
}

void IrcBot::Say(const QString& target, const QByteArray& text) {
    SendRaw("PRIVMSG " + target.toUtf8() + " :" + text);
}

void IrcBot::SendRaw(const QByteArray& line) {
    socket.write(line + "\r\n");
    socket.flush();
}

void IrcBot::Quit() {
    SendRaw("QUIT :done");
    socket.disconnectFromHost();
}

QList<QByteArray> IrcBot::TextsFrom(const QString& from, const QString& target) const {
    QList<QByteArray> texts;
    for (const Heard& message : heard) {
        if (message.from == from && message.target == target)
            texts << message.text;
    }
    return texts;
}

void IrcBot::Read() {
    buffer += socket.readAll();
    qsizetype end;
    // An unfinished line stays in the buffer until its line end arrives.
    while ((end = buffer.indexOf("\r\n")) >= 0) {
        const QByteArray line = buffer.left(end);
        buffer.remove(0, end + 2);
        lines << line;
        if (line.startsWith("PING "))
            SendRaw("PONG " + line.mid(5));
        const QList<QByteArray> words = line.split(' ');
        if (words.size() >= 4 && words[1] == "PRIVMSG") {
            // The prefix colon has no space before it, so ":ann!u@h PRIVMSG #quiz :red car" gives
            // "red car".
            const qsizetype textStart = line.indexOf(" :");
            heard.append({PrefixNick(words[0]), QString::fromUtf8(words[2]),
                          line.mid(textStart + 2), clock.elapsed()});
        }
    }
}

bool IrcBot::WaitForLine(const QByteArray& part) {
    QDeadlineTimer deadline(kWaitMs);
    // The search starts at the first line received, so a reply that came before the call is found
    // too.
    qsizetype seen = 0;
    while (!deadline.hasExpired()) {
        for (; seen < lines.size(); ++seen) {
            if (lines[seen].contains(part))
                return true;
        }
        QTest::qWait(5);
    }
    return false;
}
